#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/Resources.h"

namespace eng::animjson {

/// Fails (naming file and key) unless `j` is an object whose keys are all in `allowed`.
void ExpectObject(const nlohmann::json& j, std::initializer_list<const char*> allowed, LoadContext& c);

/// A required member read with the field codecs, so values are checked as in scene files.
template <class T> T Read(const nlohmann::json& j, const char* key, LoadContext& c) {
    LoadContext::KeyScope k(c, key);
    if (!j.contains(key)) c.Fail("missing");
    T v{};
    FieldCodec<T>::Read(j[key], v, c);
    return v;
}

/// An optional member; `fallback` when absent.
template <class T> T ReadOr(const nlohmann::json& j, const char* key, T fallback, LoadContext& c) {
    if (!j.contains(key)) return fallback;
    return Read<T>(j, key, c);
}

/// An optional array member (empty when absent); fails when present and not an array.
const nlohmann::json& ArrayOr(const nlohmann::json& j, const char* key, LoadContext& c);

/// Calls `fn(item)` for each item of the optional array member `key`, with the key path set.
template <class F> void ForEachItem(const nlohmann::json& j, const char* key, LoadContext& c, F&& fn) {
    const auto& arr = ArrayOr(j, key, c);
    LoadContext::KeyScope k(c, key);
    for (size_t i = 0; i < arr.size(); ++i) {
        LoadContext::KeyScope ki(c, "[" + std::to_string(i) + "]");
        fn(arr[i]);
    }
}

/// Calls `fn(name, value)` for each member of the object `obj` (a map in the file), with the key
/// path set; `what` says what the map holds, for the error when it is not an object.
template <class F> void ForEachMember(const nlohmann::json& obj, const char* what, LoadContext& c, F&& fn) {
    if (!obj.is_object()) c.Fail(std::string("expected an object of ") + what);
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        LoadContext::KeyScope km(c, it.key());
        fn(it.key(), it.value());
    }
}

/// As above for the optional object member `key` of `j`.
template <class F>
void ForEachMember(const nlohmann::json& j, const char* key, const char* what, LoadContext& c, F&& fn) {
    if (!j.contains(key)) return;
    LoadContext::KeyScope k(c, key);
    ForEachMember(j[key], what, c, fn);
}

/// The body of the asset loaders: parses "<path>.json" and hands it to `read(doc, ctx)` with a
/// context naming the file. Null when the file is missing; broken content throws ContentError.
template <class F> auto LoadFile(const std::string& path, F&& read) -> decltype(read(nlohmann::json{}, std::declval<LoadContext&>())) {
    auto doc = Resources::LoadJson(path);
    if (!doc) return nullptr;
    LoadContext ctx(path + ".json");
    return read(*doc, ctx);
}

} // namespace eng::animjson
