/*
 * Turns parsed scene and template JSON into GameObject trees that belong to no scene yet.
 * BuildScene and BuildTemplate both go through BuildObject, which starts from a cloned template or
 * a blank object, applies the object's own keys and then its overrides, and is called again for
 * children. Errors leave through ctx.Fail, which must not return, since the code after it relies
 * on the check having passed. Work deferred in the context runs once, after the whole tree is
 * built. Per-thread state records the nesting depth and the open templates, so that endless
 * nesting fails with a message.
 */
#include "engine/core/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

using nlohmann::json;

namespace {

// A float keeps about seven digits: beyond a million units (or degrees, or times) nothing in the
// physics or the drawing has any precision left, and Box2D asserts on what such values become.
constexpr float MaxTransformValue = 1e6f;

float TransformValue(const json& v, LoadContext& ctx) {
    const float f = ReadFloat(v, ctx);
    // Written as a negated "<=" so that NaN, for which each comparison is false, is refused along
    // with values that are too large.
    if (!(std::fabs(f) <= MaxTransformValue)) ctx.Fail("expected a number from -1000000 to 1000000");
    return f;
}

// A number, [x, y] or [x, y, z] (`missing` for an absent z).
Vec3 TransformVector(const json& v, LoadContext& ctx, float missing) {
    // The size is checked before any element is read, because indexing a const json array past its
    // end is undefined.
    if (!v.is_array() || (v.size() != 2 && v.size() != 3)) ctx.Fail("expected [x, y] or [x, y, z]");
    return {TransformValue(v[0], ctx), TransformValue(v[1], ctx), v.size() == 3 ? TransformValue(v[2], ctx) : missing};
}

void ReadTransformKey(GameObject& go, const std::string& key, const json& v, LoadContext& ctx) {
    Transform& t = go.transform();
    if (key == "position") {
        t.SetLocalPosition(TransformVector(v, ctx, 0.0f));
    } else if (key == "rotation") {
        if (v.is_number()) {
            Vec3 e = t.localEulerAngles();
            // A bare number turns only z and keeps x and y, which may come from a template: 90 on
            // (10, 20, 30) gives (10, 20, 90). The array form replaces all three, so [10, 20] sets
            // z to 0.
            t.SetLocalEulerAngles({e.x, e.y, TransformValue(v, ctx)});
        } else {
            t.SetLocalEulerAngles(TransformVector(v, ctx, 0.0f));
        }
    } else if (key == "scale") {
        if (v.is_number()) {
            float s = TransformValue(v, ctx);
            t.SetLocalScale({s, s, s});
        } else {
            // Checked here as well as in TransformVector so that the message also mentions the
            // plain number. An absent z becomes 1, not 0, which would flatten the object: [2, 3]
            // gives (2, 3, 1).
            if (!v.is_array()) ctx.Fail("expected a number, [x, y] or [x, y, z]");
            t.SetLocalScale(TransformVector(v, ctx, 1.0f));
        }
    }
}

// How deep objects may nest in what one load builds, the trees of its templates included. Far
// beyond any content, and far below what would overflow the stack of the walks over a tree
// (building, copying, waking, destroying).
constexpr int MaxObjectDepth = 200;

// The templates being built on this thread, outermost first, and how deep the objects being
// built sit. Template loads nest through Resources, which starts each file afresh.
struct Building {
    // File names in the form RefuseCycle compares with: normalised path plus ".json".
    std::vector<std::string> templates;
    int depth = 0;
};
Building& Current() {
    thread_local Building building;
    return building;
}

// Counts levels for as long as it lives. BuildObject holds one per object on its call stack, so
// the depth follows the recursion and not the parent links, which are set only later.
struct DepthScope {
    DepthScope(LoadContext& ctx, int levels = 1) : added(levels) {
        Current().depth += added;
        if (Current().depth > MaxObjectDepth) {
            // Undone by hand, because a constructor that throws never gets its destructor run;
            // without this the thread's count would stay too high for later loads. Level 200 still
            // passes and 201 fails.
            Current().depth -= added;
            ctx.Fail("objects nest deeper than " + std::to_string(MaxObjectDepth) + " levels");
        }
    }
    ~DepthScope() { Current().depth -= added; }
    int added;
};

// Popping in the destructor keeps the list right when a build throws; a name left behind would
// make a later use of that template look like a cycle.
struct TemplateScope {
    explicit TemplateScope(const std::string& file) { Current().templates.push_back(file); }
    ~TemplateScope() { Current().templates.pop_back(); }
};

// Levels below the root of `go`'s tree, walked without recursion.
int Height(const GameObject& go) {
    // A lone object has height 0; a root with a child that has a child has height 2.
    int height = 0;
    std::vector<std::pair<const GameObject*, int>> open{{&go, 0}};
    while (!open.empty()) {
        auto [node, depth] = open.back();
        open.pop_back();
        height = std::max(height, depth);
        for (int i = 0; i < node->childCount(); ++i) open.emplace_back(node->GetChild(i), depth + 1);
    }
    return height;
}

// Has to run before the template is loaded, since loading it would build it again without end. If
// A uses B and B uses A, the open list is A, B when A is asked for the second time, and the
// message shows "A.json, B.json, A.json".
void RefuseCycle(const std::string& path, LoadContext& ctx) {
    const std::optional<std::string> norm = Resources::Normalise(path);
    if (!norm) return;  // refused later with its own message
    const std::string file = *norm + ".json";
    const std::vector<std::string>& open = Current().templates;
    if (std::find(open.begin(), open.end(), file) == open.end()) return;
    std::string chain;
    // Starts at the first use of the file, so templates further out that merely lead to the cycle
    // are left out of the message.
    for (auto it = std::find(open.begin(), open.end(), file); it != open.end(); ++it) chain += *it + ", ";
    ctx.Fail("template \"" + path + "\" includes itself (" + chain + file + ")");
}

} // namespace

void SceneLoader::ReadFields(Component& c, const json& desc, LoadContext& ctx, bool skipTypeKeys) {
    // typeid on the reference gives the component's run-time type, so fields are looked up for the
    // actual class and not for Component.
    const TypeInfo* info = TypeRegistry::Global().Find(std::type_index(typeid(c)));
    for (auto& [key, value] : desc.items()) {
        // In a component description "type" names the class and is no field. Overrides pass false,
        // because there the type is the key above, and "type" is then looked up like any other
        // field.
        if (skipTypeKeys && key == "type") continue;
        LoadContext::KeyScope k(ctx, key);
        // Handled before the registry lookup, so it works for every component, and a registered
        // field called "enabled" would not be reached.
        if (key == "enabled") {
            bool on = true;
            FieldCodec<bool>::Read(value, on, ctx);
            c.SetEnabled(on);
            continue;
        }
        const FieldInfo* f = info ? info->FindField(key) : nullptr;
        if (!f) ctx.Fail("unknown field of " + (info ? info->name : c.TypeName()));
        f->read(c, value, ctx);
    }
}

void SceneLoader::ReadComponent(GameObject& go, const json& desc, LoadContext& ctx) {
    if (!desc.is_object()) ctx.Fail("expected a component object");
    auto tIt = desc.find("type");
    if (tIt == desc.end() || !tIt->is_string()) ctx.Fail("a component needs a \"type\"");
    std::string type = tIt->get<std::string>();
    const TypeInfo* info = TypeRegistry::Global().Find(type);
    if (!info) {
        LoadContext::KeyScope k(ctx, "type");
        ctx.Fail("unknown component type \"" + type + "\"");
    }
    auto c = info->create();
    // The reference is taken before the move, which leaves `c` empty. The component is attached
    // first and its fields are read afterwards, so a field reader already finds it on its object.
    Component& ref = *c;
    go.AttachComponent(std::move(c));
    ReadFields(ref, desc, ctx, true);
}

// Applies keys in the order json iterates them, which is sorted by name and not the order in the
// file: "active" comes first, then "children", "components" and the rest. An object's children are
// therefore complete before its own components are made, and no branch may count on a key that
// sorts later.
void SceneLoader::ApplyObjectKeys(GameObject& go, const json& desc, LoadContext& ctx, bool isOverride) {
    if (!desc.is_object()) ctx.Fail("expected an object");
    for (auto& [key, v] : desc.items()) {
        // BuildObject deals with these two itself. Inside an override body they are not skipped
        // and end as an unknown key, so an override cannot swap in another template.
        if (!isOverride && (key == "template" || key == "overrides")) continue;
        LoadContext::KeyScope k(ctx, key);
        if (key == "name") {
            if (!v.is_string()) ctx.Fail("expected a string");
            go.SetName(v.get<std::string>());
        } else if (key == "id") {
            if (isOverride || !v.is_string()) ctx.Fail("an id is a string on an object or instance");
            ctx.DeclareId(v.get<std::string>(), &go);
        } else if (key == "tag") {
            if (!v.is_string()) ctx.Fail("expected a string");
            go.SetTag(v.get<std::string>());
        } else if (key == "layer") {
            if (v.is_string()) {
                // A negative result means that no layer has this name.
                int l = Layers::NameToLayer(v.get<std::string>());
                if (l < 0) ctx.Fail("unknown layer \"" + v.get<std::string>() + "\"");
                go.SetLayer(l);
            } else {
                int l = 0;
                FieldCodec<int>::Read(v, l, ctx);
                if (l < 0 || l > 31) ctx.Fail("layer out of 0..31");
                go.SetLayer(l);
            }
        } else if (key == "active") {
            bool on = true;
            FieldCodec<bool>::Read(v, on, ctx);
            go.SetActive(on);
        } else if (key == "position" || key == "rotation" || key == "scale") {
            ReadTransformKey(go, key, v, ctx);
        } else if (key == "components") {
            // In an override, an object edits components the copy already has, keyed by type,
            // while an array adds new ones, as it does on a plain object.
            if (isOverride && v.is_object()) {
                for (auto& [type, fields] : v.items()) {
                    LoadContext::KeyScope kt(ctx, type);
                    const TypeInfo* info = TypeRegistry::Global().Find(type);
                    Component* target = nullptr;
                    if (info)
                        for (auto& c : go.Components())
                            if (std::type_index(typeid(*c)) == info->type) {
                                // The type has to match exactly, so a derived class is not found
                                // under its base's name. The first match wins: of two components
                                // of one type, only the first can be overridden.
                                target = c.get();
                                break;
                            }
                    if (!target) ctx.Fail("the copy has no component \"" + type + "\"");
                    if (!fields.is_object()) ctx.Fail("expected an object of fields");
                    ReadFields(*target, fields, ctx, false);
                }
            } else {
                if (!v.is_array()) ctx.Fail("expected an array of components");
                for (size_t i = 0; i < v.size(); ++i) {
                    LoadContext::KeyScope ki(ctx, "[" + std::to_string(i) + "]");
                    ReadComponent(go, v[i], ctx);
                }
            }
        } else if (key == "children") {
            if (!v.is_array()) ctx.Fail("expected an array of objects");
            for (size_t i = 0; i < v.size(); ++i) {
                LoadContext::KeyScope ki(ctx, "[" + std::to_string(i) + "]");
                // The child is built whole, its own overrides included, before it joins its
                // parent. If building it throws, the unfinished child is freed and the parent
                // never sees it.
                Lifecycle::AdoptChild(go, BuildObject(v[i], ctx));
            }
        } else {
            ctx.Fail("unknown key");
        }
    }
}

std::unique_ptr<GameObject> SceneLoader::BuildObject(const json& desc, LoadContext& ctx) {
    if (!desc.is_object()) ctx.Fail("expected an object");
    DepthScope depth(ctx);
    std::unique_ptr<GameObject> go;
    if (auto t = desc.find("template"); t != desc.end()) {
        LoadContext::KeyScope k(ctx, "template");
        if (!t->is_string()) ctx.Fail("expected a resource path");
        RefuseCycle(t->get<std::string>(), ctx);
        GameObject* tmpl = Resources::LoadTemplate(t->get<std::string>());
        if (!tmpl) ctx.Fail("missing or broken template \"" + t->get<std::string>() + "\"");
        // A template built elsewhere brings its whole tree along.
        DepthScope copied(ctx, Height(*tmpl));
        // Height does not count the root, which `depth` has already counted: an instance at level
        // 3 whose template has height 4 reaches level 7. The clone is what gets changed from here
        // on; the template itself must stay as loaded, since other instances are copied from it.
        go = CloneTree(*tmpl);
    } else {
        go = std::make_unique<GameObject>();
    }
    // Own keys go before the overrides, so an override path can reach a child that this instance
    // adds under "children".
    ApplyObjectKeys(*go, desc, ctx, false);
    if (auto o = desc.find("overrides"); o != desc.end()) {
        LoadContext::KeyScope k(ctx, "overrides");
        if (!desc.contains("template")) ctx.Fail("overrides need a template");
        if (!o->is_object()) ctx.Fail("expected an object of paths");
        for (auto& [path, body] : o->items()) {
            LoadContext::KeyScope kp(ctx, "\"" + path + "\"");
            // The empty path means the instance's root. As overrides come last, they win there:
            // with "tag" set to "A" on the instance and to "B" under the path "", the root ends
            // with "B".
            GameObject* target = path.empty() ? go.get() : go->Find(path);
            if (!target) ctx.Fail("the copy has no child \"" + path + "\"");
            ApplyObjectKeys(*target, body, ctx, true);
        }
    }
    return go;
}

std::vector<std::unique_ptr<GameObject>> SceneLoader::BuildScene(const json& doc, LoadContext& ctx) {
    if (!doc.is_object()) ctx.Fail("a scene is an object with \"objects\"");
    std::vector<std::unique_ptr<GameObject>> out;
    for (auto& [key, v] : doc.items()) {
        LoadContext::KeyScope k(ctx, key);
        if (key != "objects") ctx.Fail("unknown key");
        if (!v.is_array()) ctx.Fail("expected an array of objects");
        for (size_t i = 0; i < v.size(); ++i) {
            LoadContext::KeyScope ki(ctx, "[" + std::to_string(i) + "]");
            out.push_back(BuildObject(v[i], ctx));
        }
    }
    // Waits until all objects exist, so every id in the file has been declared by then, whatever
    // the order of the objects.
    ctx.RunDeferred();
    return out;
}

std::unique_ptr<GameObject> SceneLoader::BuildTemplate(const json& doc, LoadContext& ctx) {
    // Opened before BuildObject, so that a reference back to this file from anywhere inside it is
    // recognised.
    TemplateScope building(ctx.file());
    auto go = BuildObject(doc, ctx);
    ctx.RunDeferred();
    return go;
}

} // namespace eng
