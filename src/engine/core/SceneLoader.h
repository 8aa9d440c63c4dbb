#pragma once
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace eng {

class GameObject;

/// Reads the one schema of scenes and templates into object trees that belong to no scene yet.
///
/// An object: {"name", "id", "tag", "layer" (number or name), "active", "position" [x, y(, z)],
///   "rotation" (z degrees, or [x, y, z] Euler), "scale" (number, [x, y] or [x, y, z]),
///   "components": [{"type": "Name", "enabled": bool, <field>: value, ...}], "children": [...]}
/// A template instance: {"template": "Prefabs/...", any object key above to override the root,
///   "overrides": {"Child/Path": {object keys, "components": {"Type": {<field>: value}}}}}
///   where extra "components" and "children" are added to the copy.
/// A scene file: {"objects": [...]}. Unknown keys and wrong value types fail naming file and key.
class SceneLoader {
public:
    static std::vector<std::unique_ptr<GameObject>> BuildScene(const nlohmann::json& doc, LoadContext& ctx);
    static std::unique_ptr<GameObject> BuildObject(const nlohmann::json& desc, LoadContext& ctx);
    /// Builds a template file's single root object ({"object": {...}} or a bare object).
    static std::unique_ptr<GameObject> BuildTemplate(const nlohmann::json& doc, LoadContext& ctx);

private:
    static void ApplyObjectKeys(GameObject& go, const nlohmann::json& desc, LoadContext& ctx, bool isOverride);
    static void ReadComponent(GameObject& go, const nlohmann::json& desc, LoadContext& ctx);
    static void ReadFields(Component& c, const nlohmann::json& desc, LoadContext& ctx, bool skipTypeKeys);
};

} // namespace eng
