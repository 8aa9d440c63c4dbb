#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace eng {

/// A material given to a UI graphic: a shader name and named properties, passed to the renderer
/// with every draw of the graphic. Which properties a shader reads is the renderer's business;
/// unknown ones are carried and ignored.
struct UiMaterial {
    /// A number, a colour, a vector (the UI's are two-component: tiling, a centre in pixels) or a
    /// texture's resource path.
    using Value = std::variant<float, Color, Vec2, std::string>;

    std::string shader;
    std::map<std::string, Value> properties;

    void SetFloat(const std::string& name, float v) { properties[name] = v; }
    void SetColor(const std::string& name, Color v) { properties[name] = v; }
    void SetVector(const std::string& name, Vec2 v) { properties[name] = v; }
    void SetTexture(const std::string& name, std::string path) { properties[name] = std::move(path); }

    /// The property as T, or `fallback` when it is missing or of another kind.
    template <class T> T Get(const std::string& name, T fallback = {}) const {
        auto it = properties.find(name);
        if (it == properties.end()) return fallback;
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : fallback;
    }
    bool Has(const std::string& name) const { return properties.count(name) != 0; }
    bool operator==(const UiMaterial&) const = default;
};

} // namespace eng
