#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

// Element `index` of a list filled in the scene (bullet slots, points, sprite lists, positions),
// or null when the list has no such element; each bad (site, index) pair is logged once. A scene
// with a short list then leaves the missing elements alone instead of touching memory.
template <class T>
T* CheckedAt(std::vector<T>& list, long long index, std::string_view site) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return &list[static_cast<std::size_t>(index)];
    const std::string key = std::string(site) + "[" + std::to_string(index) + "]";
    eng::Log::ErrorOnce(key, site, ": no element ", index, " (the list holds ", list.size(), ")");
    return nullptr;
}

template <class T>
const T* CheckedAt(const std::vector<T>& list, long long index, std::string_view site) {
    return CheckedAt(const_cast<std::vector<T>&>(list), index, site);
}
