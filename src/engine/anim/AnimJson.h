#pragma once
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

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

} // namespace eng::animjson
