#pragma once
#include <cstdint>
#include <string>

#include "engine/core/FieldCodec.h"

namespace eng {

class Sprite;

/// A field naming a sprite by resource path ("UI/gunpicture/1_00"), loaded through the running
/// render system's sprite cache on first use; or pointing straight at a sprite made in code.
/// Reads null while no render system runs (logic without drawing) and when the picture is missing
/// (logged once by the cache). Cheap to copy; a copy resolves again on its own.
class SpriteRef {
public:
    SpriteRef() = default;
    SpriteRef(std::string path) : m_path(std::move(path)) {}
    SpriteRef(const char* path) : m_path(path) {}
    /// A sprite that is not loaded by path; the caller keeps it alive while it is used.
    SpriteRef(const Sprite* sprite) : m_direct(sprite) {}

    const std::string& path() const { return m_path; }
    bool empty() const { return m_path.empty() && !m_direct; }
    const Sprite* Get() const;
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::string m_path;
    const Sprite* m_direct = nullptr;
    // The cache is per render system; a pointer found through an earlier one is not used again.
    mutable const Sprite* m_cached = nullptr;
    mutable uint64_t m_generation = 0;
};

/// Content names a sprite by its resource path; null clears it.
template <> struct FieldCodec<SpriteRef> {
    static constexpr bool HasRefs = false;
    static void Read(const nlohmann::json& j, SpriteRef& v, LoadContext& c) {
        if (j.is_null()) {
            v = SpriteRef();
            return;
        }
        if (!j.is_string()) c.Fail("expected a sprite's resource path");
        v = SpriteRef(j.get<std::string>());
    }
};

} // namespace eng
