/*
 * Builds a Material from a JSON document. LoadAsset fetches the document and hands it to Parse,
 * which walks the top-level keys and fills the matching field or the shared property map. One
 * LoadContext goes through every reader, and nested key scopes record where in the file a failure
 * happened.
 */
#include "engine/render/Material.h"

#include "engine/core/Resources.h"

namespace eng {

namespace {

// Relies on Fail throwing: no value is returned after it.
MaterialEffect ReadEffect(const nlohmann::json& j, LoadContext& ctx) {
    std::string name;
    FieldCodec<std::string>::Read(j, name, ctx);
    if (name == "None") return MaterialEffect::None;
    if (name == "AdditiveBand") return MaterialEffect::AdditiveBand;
    ctx.Fail("unknown effect \"" + name + "\" (None or AdditiveBand)");
}

// Runs `fn` on each member of an object with that member's name in scope, so an error inside `fn`
// is reported under it.
template <class F> void ForEachEntry(const nlohmann::json& j, LoadContext& ctx, F&& fn) {
    if (!j.is_object()) ctx.Fail("expected {\"name\": value, ...}");
    for (auto& [name, value] : j.items()) {
        LoadContext::KeyScope k(ctx, name);
        fn(name, value);
    }
}

} // namespace

Material Material::Parse(const nlohmann::json& doc, const std::string& file) {
    LoadContext ctx(file);
    if (!doc.is_object()) ctx.Fail("expected a material object");
    Material m;
    for (auto& [key, value] : doc.items()) {
        LoadContext::KeyScope k(ctx, key);
        if (key == "shader") {
            FieldCodec<std::string>::Read(value, m.shader, ctx);
        } else if (key == "texture") {
            FieldCodec<SpriteRef>::Read(value, m.texture, ctx);
        } else if (key == "color") {
            FieldCodec<Color>::Read(value, m.color, ctx);
        } else if (key == "tiling") {
            FieldCodec<Vec2>::Read(value, m.tiling, ctx);
            // Written as a negated test so that NaN, which fails every comparison, is refused as
            // well.
            if (!(m.tiling.x > 0 && m.tiling.y > 0 && IsFinite(m.tiling))) ctx.Fail("tiling must be above 0");
        } else if (key == "effect") {
            m.effect = ReadEffect(value, ctx);
        } else if (key == "floats") {
            // The four property sections write to one map, so a name used in two of them keeps the
            // last one read. Objects iterate in key order, so "floats" replaces an equal name from
            // "colors".
            ForEachEntry(value, ctx, [&](const std::string& n, const nlohmann::json& v) {
                m.SetFloat(n, ReadFloat(v, ctx));
            });
        } else if (key == "colors") {
            ForEachEntry(value, ctx, [&](const std::string& n, const nlohmann::json& v) {
                Color c;
                FieldCodec<Color>::Read(v, c, ctx);
                m.SetColor(n, c);
            });
        } else if (key == "vectors") {
            ForEachEntry(value, ctx, [&](const std::string& n, const nlohmann::json& v) {
                if (!v.is_array() || v.size() < 2 || v.size() > 4) ctx.Fail("expected 2 to 4 numbers");
                // Components not given stay 0: [1, 2] becomes {1, 2, 0, 0}.
                Vector4 out{};
                for (size_t i = 0; i < v.size(); ++i) {
                    LoadContext::KeyScope e(ctx, "[" + std::to_string(i) + "]");
                    out[i] = ReadFloat(v[i], ctx);
                }
                m.SetVector(n, out);
            });
        } else if (key == "textures") {
            ForEachEntry(value, ctx, [&](const std::string& n, const nlohmann::json& v) {
                std::string path;
                FieldCodec<std::string>::Read(v, path, ctx);
                m.SetTexture(n, path);
            });
        }
        // Any other key belongs to a look we do not draw; it is left alone.
    }
    return m;
}

std::shared_ptr<Material> Material::LoadAsset(const std::string& path) {
    auto doc = Resources::LoadJson(path);
    // Only a document that could not be had gives null; malformed content throws out of Parse.
    if (!doc) return nullptr;
    return std::make_shared<Material>(Parse(*doc, path + ".json"));
}

} // namespace eng
