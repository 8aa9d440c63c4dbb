#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

/// Broken content: the message names the file and the key.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Maps an original object to its copy during a clone (returns the argument when not copied).
using RemapFn = std::function<Object*(Object*)>;

/// State of reading one scene or template file: where we are (for errors) and the references to
/// resolve once every object of the file exists.
class LoadContext {
public:
    explicit LoadContext(std::string file) : m_file(std::move(file)) {}
    const std::string& file() const { return m_file; }

    struct KeyScope {
        KeyScope(LoadContext& c, std::string k) : ctx(c) { ctx.m_keys.push_back(std::move(k)); }
        ~KeyScope() { ctx.m_keys.pop_back(); }
        LoadContext& ctx;
    };
    /// "objects[2].components[0].speed"-style path of the current key.
    std::string KeyPath() const;
    [[noreturn]] void Fail(const std::string& message) const;

    /// Object ids declared in this file ("id": "gun"), for "@gun" references.
    void DeclareId(const std::string& id, GameObject* go);
    /// Resolves "@id" or "@id/child/path"; null when absent.
    GameObject* ResolveRef(const std::string& ref) const;
    void Defer(std::function<void()> fn) { m_deferred.push_back(std::move(fn)); }
    void RunDeferred();

private:
    std::string m_file;
    std::vector<std::string> m_keys;
    std::map<std::string, GameObject*> m_ids;
    std::vector<std::function<void()>> m_deferred;
};

/// Optional names for an enum's values in content ("Rocket" as well as 4).
template <class E> struct EnumNames {
    static constexpr bool defined = false;
};

/// How a field of C++ type T is read from content and remapped in a clone.
template <class T, class = void> struct FieldCodec;

template <> struct FieldCodec<bool> {
    static constexpr bool HasRefs = false;
    static void Read(const nlohmann::json& j, bool& v, LoadContext& c) {
        if (!j.is_boolean()) c.Fail("expected true or false");
        v = j.get<bool>();
    }
};

/// Whole numbers fail unless they fit T: converting a number beyond T's range (an int given 1e10)
/// would be undefined.
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr bool HasRefs = false;
    static void Read(const nlohmann::json& j, T& v, LoadContext& c) {
        using Limits = std::numeric_limits<T>;
        if (j.is_number_unsigned()) {
            const auto n = j.get<std::uint64_t>();
            if (n <= static_cast<std::uint64_t>(Limits::max())) {
                v = static_cast<T>(n);
                return;
            }
        } else if (j.is_number_integer()) {
            const auto n = j.get<std::int64_t>();
            if (n >= static_cast<std::int64_t>(Limits::min()) &&
                (n < 0 || static_cast<std::uint64_t>(n) <= static_cast<std::uint64_t>(Limits::max()))) {
                v = static_cast<T>(n);
                return;
            }
        } else if (j.is_number_float()) {
            // T's range as doubles, both ends exact: [min, 2^digits).
            const double d = j.get<double>();
            const double top = std::ldexp(1.0, Limits::digits);
            if (d == std::trunc(d) && d >= static_cast<double>(Limits::min()) && d < top) {
                v = static_cast<T>(d);
                return;
            }
            if (d != std::trunc(d)) c.Fail("expected a whole number");
        } else {
            c.Fail("expected a whole number");
        }
        c.Fail("expected a whole number from " + std::to_string(Limits::min()) + " to " + std::to_string(Limits::max()));
    }
};

/// Fails for a number beyond T's range, which the conversion would not survive.
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr bool HasRefs = false;
    static void Read(const nlohmann::json& j, T& v, LoadContext& c) {
        if (!j.is_number()) c.Fail("expected a number");
        const double d = j.get<double>();
        if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max())))
            c.Fail("a number beyond the range of a float");
        v = static_cast<T>(d);
    }
};

template <class T> struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr bool HasRefs = false;
    static void Read(const nlohmann::json& j, T& v, LoadContext& c) {
        if (j.is_number_integer()) {
            std::underlying_type_t<T> raw{};
            FieldCodec<std::underlying_type_t<T>>::Read(j, raw, c);
            v = static_cast<T>(raw);
            return;
        }
        if constexpr (EnumNames<T>::defined) {
            if (j.is_string()) {
                auto s = j.get<std::string>();
                for (auto& [value, name] : EnumNames<T>::names)
                    if (s == name) {
                        v = value;
                        return;
                    }
                c.Fail("unknown value \"" + s + "\"");
            }
        }
        c.Fail("expected an enum value");
    }
};

template <> struct FieldCodec<std::string> {
    static constexpr bool HasRefs = false;
    static void Read(const nlohmann::json& j, std::string& v, LoadContext& c) {
        if (!j.is_string()) c.Fail("expected a string");
        v = j.get<std::string>();
    }
};

/// A number that fits a float; fails naming the key otherwise.
float ReadFloat(const nlohmann::json& j, LoadContext& c);

template <> struct FieldCodec<Vec2> {
    static constexpr bool HasRefs = false;
    static void Read(const nlohmann::json& j, Vec2& v, LoadContext& c);
};
template <> struct FieldCodec<Vec3> {
    static constexpr bool HasRefs = false;
    static void Read(const nlohmann::json& j, Vec3& v, LoadContext& c);
};
/// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <> struct FieldCodec<Color> {
    static constexpr bool HasRefs = false;
    static void Read(const nlohmann::json& j, Color& v, LoadContext& c);
};
template <> struct FieldCodec<nlohmann::json> {
    static constexpr bool HasRefs = false;
    static void Read(const nlohmann::json& j, nlohmann::json& v, LoadContext&) { v = j; }
};

template <class T> struct FieldCodec<std::vector<T>> {
    static constexpr bool HasRefs = FieldCodec<T>::HasRefs;
    static void Read(const nlohmann::json& j, std::vector<T>& v, LoadContext& c) {
        if (!j.is_array()) c.Fail("expected an array");
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            LoadContext::KeyScope k(c, "[" + std::to_string(i) + "]");
            FieldCodec<T>::Read(j[i], v[i], c);
        }
    }
    static void Remap(std::vector<T>& v, const RemapFn& fn) {
        if constexpr (FieldCodec<T>::HasRefs)
            for (auto& e : v) FieldCodec<T>::Remap(e, fn);
    }
};

/// References to objects of the same file: "@id" or "@id/child/path"; a component handle takes the
/// first component of that type on the object. null clears.
template <class T> struct FieldCodec<Handle<T>> {
    static constexpr bool HasRefs = true;
    static void Read(const nlohmann::json& j, Handle<T>& v, LoadContext& c) {
        if (j.is_null()) {
            v.Reset();
            return;
        }
        if (!j.is_string() || j.get<std::string>().rfind('@', 0) != 0)
            c.Fail("expected an object reference \"@id\" or null");
        std::string ref = j.get<std::string>();
        std::string where = c.KeyPath();
        Handle<T>* target = &v;
        c.Defer([target, ref, where, &c] {
            GameObject* go = c.ResolveRef(ref);
            if (!go) throw ContentError(c.file() + ": " + where + ": no object \"" + ref + "\" in this file");
            if constexpr (std::is_same_v<T, GameObject>) {
                *target = Handle<T>(go);
            } else {
                T* comp = go->GetComponent<T>();
                if (!comp) throw ContentError(c.file() + ": " + where + ": \"" + ref + "\" has no such component");
                *target = Handle<T>(comp);
            }
        });
    }
    static void Remap(Handle<T>& v, const RemapFn& fn) {
        if (T* old = v.Get()) v = Handle<T>(static_cast<T*>(fn(old)));
    }
};

} // namespace eng
