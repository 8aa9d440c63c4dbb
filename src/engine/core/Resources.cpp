/*
 * Turns resource paths into files under one root directory and into cached templates and assets.
 * Paths are normalised first, so different spellings of one path share a cache entry. The caches
 * own what they load, and callers get raw pointers. Failed loads of templates and assets are
 * logged once per path and come back as null, without being cached.
 */
#include "engine/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"

#ifndef RICOCHET_ASSET_DIR
#define RICOCHET_ASSET_DIR "assets"
#endif

namespace eng {

namespace {
// Settled on first use: the environment variable if it is set and not empty, else the compiled-in
// directory. SetRoot replaces either, but cached entries carry no root in their key and stay until
// ClearCache.
std::string& RootRef() {
    static std::string root = [] {
        if (const char* env = std::getenv("RICOCHET_ASSETS"); env && *env) return std::string(env);
        return std::string(RICOCHET_ASSET_DIR);
    }();
    return root;
}
std::map<std::string, std::unique_ptr<GameObject>>& Templates() {
    static std::map<std::string, std::unique_ptr<GameObject>> t;
    return t;
}
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Assets() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> a;
    return a;
}
} // namespace

void Resources::SetRoot(const std::string& dir) { RootRef() = dir; }
const std::string& Resources::Root() { return RootRef(); }

// Splits at either kind of slash, drops empty and "." parts and joins the rest with "/":
// "ui\./icons//ball" becomes "ui/icons/ball". Absolute and drive paths are refused, as is any ".."
// part, even in "a/../b". A path with nothing left, such as "./", gives nullopt too.
std::optional<std::string> Resources::Normalise(std::string_view path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':')) return std::nullopt;
    std::string out;
    std::string part;
    auto flush = [&]() -> bool {
        if (part.empty() || part == ".") {
            part.clear();
            return true;
        }
        if (part == "..") return false;
        if (!out.empty()) out += '/';
        out += part;
        part.clear();
        return true;
    };
    for (char ch : path) {
        if (ch == '/' || ch == '\\') {
            if (!flush()) return std::nullopt;
        } else {
            part += ch;
        }
    }
    // The last part may have no separator after it, so it is flushed here.
    if (!flush() || out.empty()) return std::nullopt;
    return out;
}

std::optional<std::string> Resources::FilePath(const std::string& path, const std::string& ext) {
    auto norm = Normalise(path);
    if (!norm) return std::nullopt;
    return Root() + "/" + *norm + ext;
}

bool Resources::Exists(const std::string& path, const std::string& ext) {
    auto f = FilePath(path, ext);
    std::error_code ec;
    return f && std::filesystem::is_regular_file(*f, ec);
}

std::optional<std::string> Resources::ReadText(const std::string& path, const std::string& ext) {
    auto f = FilePath(path, ext);
    if (!f) {
        Log::ErrorOnce("respath:" + path, "refused resource path \"", path, "\"");
        return std::nullopt;
    }
    std::ifstream in(*f, std::ios::binary);
    // A file that cannot be opened is not logged here; LoadTemplate, for one, reports it as
    // missing.
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
    auto text = ReadText(path, ".json");
    if (!text) return std::nullopt;
    try {
        return nlohmann::json::parse(*text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number beyond a double
        // Nullopt means there was no text to parse; bad content throws instead, with the file
        // named in the message.
        throw ContentError(path + ".json: " + e.what());
    }
}

GameObject* Resources::LoadTemplate(const std::string& path) {
    auto& t = Templates();
    auto norm = Normalise(path);
    if (!norm) {
        Log::ErrorOnce("respath:" + path, "refused resource path \"", path, "\"");
        return nullptr;
    }
    if (auto it = t.find(*norm); it != t.end()) return it->second.get();
    try {
        auto doc = LoadJson(*norm);
        if (!doc) {
            Log::ErrorOnce("missing:" + *norm, "missing template \"", *norm, "\"");
            return nullptr;
        }
        LoadContext ctx(*norm + ".json");
        auto go = SceneLoader::BuildTemplate(*doc, ctx);
        GameObject* raw = go.get();
        // Stored only after the build succeeded, so a throw leaves no entry and the next call
        // tries again.
        t[*norm] = std::move(go);
        return raw;
    } catch (const std::exception& e) {
        Log::ErrorOnce("broken:" + *norm, e.what());
        return nullptr;
    }
}

std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>>& Resources::Loaders() {
    static std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> l;
    return l;
}

void* Resources::LoadAny(const std::type_index& type, const std::string& path) {
    // Templates have a cache of their own and need no registered loader.
    if (type == std::type_index(typeid(GameObject))) return LoadTemplate(path);
    auto norm = Normalise(path);
    if (!norm) {
        Log::ErrorOnce("respath:" + path, "refused resource path \"", path, "\"");
        return nullptr;
    }
    // The type is part of the key, so one path can hold assets of several types.
    auto key = std::make_pair(type, *norm);
    auto& assets = Assets();
    if (auto it = assets.find(key); it != assets.end()) return it->second.get();
    auto lit = Loaders().find(type);
    if (lit == Loaders().end()) {
        Log::ErrorOnce("noloader:" + *norm, "no loader for asset \"", *norm, "\"");
        return nullptr;
    }
    std::shared_ptr<void> asset;
    try {
        asset = lit->second(*norm);
    } catch (const std::exception& e) {
        Log::ErrorOnce("broken:" + *norm, e.what());
    }
    if (!asset) {
        Log::ErrorOnce("missing:" + *norm, "missing asset \"", *norm, "\"");
        return nullptr; // not cached: a later run of the tool may add it, but the log stays quiet
    }
    void* raw = asset.get();
    assets[key] = std::move(asset);
    return raw;
}

// Pointers from LoadTemplate dangle after this, and so do those from LoadAny unless something else
// shares the asset.
void Resources::ClearCache() {
    Templates().clear();
    Assets().clear();
}

} // namespace eng
