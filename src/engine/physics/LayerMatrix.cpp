/*
 * Holds one 16-bit mask per physics layer, where bit b of mask a says that layers a and b collide.
 * Global reads the JSON asset on first use through LoadAsset, and Load builds a complete new table
 * before it replaces the old one. Each change of the masks raises the version, which the physics
 * worlds compare in order to refilter their fixtures. Both writers set a pair in both directions,
 * so the table stays symmetric.
 */
#include "engine/physics/LayerMatrix.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {

namespace {
constexpr const char* kAsset = "Physics/LayerMatrix";
}

std::array<uint16_t, LayerMatrix::kLayers> LayerMatrix::AllCollide() {
    std::array<uint16_t, kLayers> m{};
    m.fill(0xFFFF);
    return m;
}

LayerMatrix& LayerMatrix::Global() {
    static LayerMatrix matrix = [] {
        LayerMatrix m;
        // On failure the masks keep their AllCollide default, and the static is not loaded again
        // by later calls.
        if (!m.LoadAsset()) Log::Error("physics layer matrix \"", kAsset, "\" missing; every layer collides");
        return m;
    }();
    return matrix;
}

bool LayerMatrix::LoadAsset() {
    try {
        auto doc = Resources::LoadJson(kAsset);
        if (!doc) return false;
        Load(*doc, std::string(kAsset) + ".json");
        // Parse and content errors end in the handler below, so a broken file is logged and the
        // previous masks and version stay.
        return true;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return false;
    }
}

void LayerMatrix::Load(const nlohmann::json& doc, const std::string& file) {
    LoadContext ctx(file);
    if (!doc.is_object()) ctx.Fail("expected an object");
    std::map<std::string, int> names;
    for (auto& [key, value] : doc.items()) {
        LoadContext::KeyScope k(ctx, key);
        if (key != "layers" && key != "ignore") ctx.Fail("unknown key");
    }
    // Names are gathered before "ignore" is read, because the pairs there may use them.
    if (auto it = doc.find("layers"); it != doc.end()) {
        LoadContext::KeyScope k(ctx, "layers");
        if (!it->is_object()) ctx.Fail("expected an object of layer names to indices");
        for (auto& [name, index] : it->items()) {
            LoadContext::KeyScope kn(ctx, name);
            if (!index.is_number_integer()) ctx.Fail("expected a layer index");
            int i = index.get<int>();
            if (i < 0 || i >= kLayers) ctx.Fail("physics layers are 0..15");
            names[name] = i;
        }
    }
    auto layerOf = [&](const nlohmann::json& v) {
        if (v.is_number_integer()) {
            int i = v.get<int>();
            if (i < 0 || i >= kLayers) ctx.Fail("physics layers are 0..15");
            return i;
        }
        if (v.is_string()) {
            auto n = names.find(v.get<std::string>());
            if (n == names.end()) ctx.Fail("unknown layer \"" + v.get<std::string>() + "\"");
            return n->second;
        }
        ctx.Fail("expected a layer name or index");
    };
    auto masks = AllCollide();
    if (auto it = doc.find("ignore"); it != doc.end()) {
        LoadContext::KeyScope k(ctx, "ignore");
        if (!it->is_array()) ctx.Fail("expected an array of layer pairs");
        for (size_t i = 0; i < it->size(); ++i) {
            LoadContext::KeyScope ki(ctx, "[" + std::to_string(i) + "]");
            const auto& pair = (*it)[i];
            if (!pair.is_array() || pair.size() != 2) ctx.Fail("expected a pair [a, b]");
            int a = layerOf(pair[0]), b = layerOf(pair[1]);
            // For the pair 12 and 9, mask 12 loses bit 9 and becomes 0xFDFF, and mask 9 loses bit
            // 12 and becomes 0xEFFF. A layer paired with itself clears the same bit twice.
            masks[a] &= static_cast<uint16_t>(~(1u << b));
            masks[b] &= static_cast<uint16_t>(~(1u << a));
        }
    }
    // Only a file that read cleanly changes anything.
    m_masks = masks;
    ++m_version;
    for (auto& [name, index] : names) Layers::SetName(index, name);
}

bool LayerMatrix::Collides(int a, int b) const {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return false;
    // Reading one direction is enough while the masks are symmetric.
    return (m_masks[a] >> b) & 1u;
}

void LayerMatrix::SetCollides(int a, int b, bool on) {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return;
    if (on) {
        m_masks[a] |= static_cast<uint16_t>(1u << b);
        m_masks[b] |= static_cast<uint16_t>(1u << a);
    } else {
        m_masks[a] &= static_cast<uint16_t>(~(1u << b));
        m_masks[b] &= static_cast<uint16_t>(~(1u << a));
    }
    // Without the new version, worlds would keep the old masks on existing fixtures.
    ++m_version;
}

uint16_t LayerMatrix::MaskOf(int layer) const { return layer >= 0 && layer < kLayers ? m_masks[layer] : 0; }

uint16_t LayerMatrix::CategoryOf(int layer) {
    return layer >= 0 && layer < kLayers ? static_cast<uint16_t>(1u << layer) : 0;
}

} // namespace eng
