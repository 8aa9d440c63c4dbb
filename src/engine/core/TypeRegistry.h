#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"

namespace eng {

/// One serialised field of a component type: how content sets it, how a copy takes it over, and how
/// a clone remaps the references it holds.
struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
    /// Copies the value from one component of the type to another; empty for a custom field whose
    /// reader only sets other registered fields.
    std::function<void(const Component&, Component&)> copy;
    std::function<void(Component&, const RemapFn&)> remap; // empty unless it holds references
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    const FieldInfo* FindField(const std::string& n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
};

template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}
    /// Registers `member` under `name`; its C++ type decides how content values are read.
    template <class M> TypeBuilder& Field(const std::string& name, M T::*member) {
        FieldInfo f;
        f.name = name;
        f.read = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            FieldCodec<M>::Read(j, static_cast<T&>(c).*member, ctx);
        };
        f.copy = [member](const Component& from, Component& to) {
            static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
        };
        if constexpr (FieldCodec<M>::HasRefs)
            f.remap = [member](Component& c, const RemapFn& fn) { FieldCodec<M>::Remap(static_cast<T&>(c).*member, fn); };
        m_info.fields.push_back(std::move(f));
        return *this;
    }
    /// A field read by a custom function (setters, derived state). `copy` takes over what the reader
    /// set when a component is copied; leave it out only when the reader sets registered fields alone.
    TypeBuilder& Custom(const std::string& name, std::function<void(T&, const nlohmann::json&, LoadContext&)> fn,
                        std::function<void(const T&, T&)> copy = {}) {
        FieldInfo f;
        f.name = name;
        f.read = [fn](Component& c, const nlohmann::json& j, LoadContext& ctx) { fn(static_cast<T&>(c), j, ctx); };
        if (copy)
            f.copy = [copy](const Component& from, Component& to) {
                copy(static_cast<const T&>(from), static_cast<T&>(to));
            };
        m_info.fields.push_back(std::move(f));
        return *this;
    }

private:
    TypeInfo& m_info;
};

/// The component types that content can name: type name, factory, clone and fields.
class TypeRegistry {
public:
    static TypeRegistry& Global();

    template <class T> TypeBuilder<T> Register(const std::string& name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->type = typeid(T);
        info->create = [] { return std::make_unique<T>(); };
        TypeInfo& ref = *info;
        m_byType[ref.type] = &ref;
        m_byName[name] = std::move(info);
        return TypeBuilder<T>(ref);
    }
    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(const std::type_index& t) const;
    /// The registered name of a component's type, or its C++ name.
    std::string NameOf(const Component& c) const;
    /// A new component of `c`'s type with its registered fields and enabled flag, and nothing else
    /// of its state; null when the type is not registered.
    std::unique_ptr<Component> Clone(const Component& c) const;

private:
    std::map<std::string, std::unique_ptr<TypeInfo>> m_byName;
    std::unordered_map<std::type_index, TypeInfo*> m_byType;
};

} // namespace eng
