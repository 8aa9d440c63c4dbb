#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/render/SpriteRef.h"

namespace eng {

/// The one look a material can give beyond its texture and tint: a bright band added over what
/// it is drawn on. Any other shader is carried with its properties and draws plainly.
enum class MaterialEffect { None, AdditiveBand };

/// How something is filled: a texture (a sprite by path) repeated `tiling` times per world unit,
/// a tint, and named properties for effects (numbers, colours, vectors, texture paths), kept
/// whether or not an effect reads them. Loaded by path with Resources::Load<Material>
/// ("TilemapMaterial/TileMaterial_grass" reads "TilemapMaterial/TileMaterial_grass.json", see
/// docs/material-format.md); copy one to change it without touching the shared asset.
class Material {
public:
    using Vector4 = std::array<float, 4>;
    using Value = std::variant<float, Color, Vector4, std::string>;

    /// Name of the shader it was made for (kept for effects and diagnostics).
    std::string shader;
    /// The main texture; empty fills with the tint alone.
    SpriteRef texture;
    Color color = Color::White();
    /// Copies of the texture per world unit, across and up.
    Vec2 tiling{1, 1};
    MaterialEffect effect = MaterialEffect::None;

    void SetFloat(const std::string& name, float v) { m_properties[name] = v; }
    void SetColor(const std::string& name, Color v) { m_properties[name] = v; }
    void SetVector(const std::string& name, Vector4 v) { m_properties[name] = v; }
    /// A texture property by resource path.
    void SetTexture(const std::string& name, std::string path) { m_properties[name] = std::move(path); }
    /// The property, or `fallback` when it is missing or of another kind.
    float GetFloat(const std::string& name, float fallback = 0) const { return Get(name, fallback); }
    Color GetColor(const std::string& name, Color fallback = Color::White()) const { return Get(name, fallback); }
    Vector4 GetVector(const std::string& name, Vector4 fallback = {}) const { return Get(name, fallback); }
    std::string GetTexture(const std::string& name) const { return Get(name, std::string()); }
    bool HasProperty(const std::string& name) const { return m_properties.count(name) != 0; }
    const std::map<std::string, Value>& properties() const { return m_properties; }

    /// Reads a material file's JSON; throws ContentError naming `file` and the key.
    static Material Parse(const nlohmann::json& doc, const std::string& file);
    /// The loader Resources uses: "<path>.json"; null when the file is missing.
    static std::shared_ptr<Material> LoadAsset(const std::string& path);

private:
    template <class T> T Get(const std::string& name, T fallback) const {
        auto it = m_properties.find(name);
        if (it == m_properties.end()) return fallback;
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : fallback;
    }
    std::map<std::string, Value> m_properties;
};

} // namespace eng
