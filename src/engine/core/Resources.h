#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"

namespace eng {

class GameObject;

/// Content by resource path ("Prefabs/Hero/Shooter", "Audio/MenuBtn", "DataAssets/GunItem"), without
/// extension, under the asset root. Everything loaded stays cached for the run. A missing asset is
/// null and one log line, never a crash. Paths are normalised; absolute ones and ".." are refused.
class Resources {
public:
    static void SetRoot(const std::string& dir);
    static const std::string& Root();

    /// Normalised relative path, or nullopt when it is absolute, climbs with "..", or is empty.
    static std::optional<std::string> Normalise(std::string_view path);
    /// Full file path for a resource path plus extension (".json", ".png"), or nullopt.
    static std::optional<std::string> FilePath(const std::string& path, const std::string& ext);
    static bool Exists(const std::string& path, const std::string& ext);
    static std::optional<std::string> ReadText(const std::string& path, const std::string& ext);
    /// Parses "<path>.json" (// comments allowed); throws ContentError naming the file when broken,
    /// returns nullopt when missing.
    static std::optional<nlohmann::json> LoadJson(const std::string& path);

    /// An object template ("<path>.json"), parsed once. The template never runs; Instantiate copies it.
    static GameObject* LoadTemplate(const std::string& path);

    /// Registers how assets of type T are made from a resource path (sprites, clips, controllers).
    template <class T> static void RegisterLoader(std::function<std::shared_ptr<T>(const std::string&)> fn) {
        Loaders()[typeid(T)] = [fn](const std::string& p) -> std::shared_ptr<void> { return fn(p); };
    }
    /// Typed asset, cached; null (logged once) when missing or when no loader knows T.
    template <class T> static T* Load(const std::string& path) {
        return static_cast<T*>(LoadAny(typeid(T), path));
    }
    /// Forgets templates and assets (tests only; the game keeps everything for the run).
    static void ClearCache();

private:
    static std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>>& Loaders();
    static void* LoadAny(const std::type_index& t, const std::string& path);
};

/// A field that names an asset by resource path; loaded on first use.
template <class T> class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::string path) : m_path(std::move(path)) {}
    const std::string& path() const { return m_path; }
    bool empty() const { return m_path.empty(); }
    T* Get() const {
        if (m_path.empty()) return nullptr;
        if (!m_loaded) {
            m_cached = Resources::Load<T>(m_path);
            m_loaded = true;
        }
        return m_cached;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::string m_path;
    mutable T* m_cached = nullptr;
    mutable bool m_loaded = false;
};

template <class T> struct FieldCodec<AssetRef<T>> {
    static constexpr bool HasRefs = false;
    static void Read(const nlohmann::json& j, AssetRef<T>& v, LoadContext& c) {
        if (j.is_null()) {
            v = AssetRef<T>();
            return;
        }
        if (!j.is_string()) c.Fail("expected a resource path");
        v = AssetRef<T>(j.get<std::string>());
    }
};

} // namespace eng
