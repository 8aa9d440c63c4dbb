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

/// One serialised field of a component type: how content sets it, and how a clone remaps the
/// references it holds.
struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
    std::function<void(Component&, const RemapFn&)> remap; // empty unless it holds references
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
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
        if constexpr (FieldCodec<M>::HasRefs)
            f.remap = [member](Component& c, const RemapFn& fn) { FieldCodec<M>::Remap(static_cast<T&>(c).*member, fn); };
        m_info.fields.push_back(std::move(f));
        return *this;
    }
    /// A field read by a custom function (setters, derived state).
    TypeBuilder& Custom(const std::string& name, std::function<void(T&, const nlohmann::json&, LoadContext&)> fn) {
        FieldInfo f;
        f.name = name;
        f.read = [fn](Component& c, const nlohmann::json& j, LoadContext& ctx) { fn(static_cast<T&>(c), j, ctx); };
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
        if constexpr (std::is_copy_constructible_v<T>)
            info->clone = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        TypeInfo& ref = *info;
        m_byType[ref.type] = &ref;
        m_byName[name] = std::move(info);
        return TypeBuilder<T>(ref);
    }
    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(const std::type_index& t) const;
    /// The registered name of a component's type, or its C++ name.
    std::string NameOf(const Component& c) const;
    /// Copies a component (field values, enabled flag); null when the type can't be copied.
    std::unique_ptr<Component> Clone(const Component& c) const;

private:
    std::map<std::string, std::unique_ptr<TypeInfo>> m_byName;
    std::unordered_map<std::type_index, TypeInfo*> m_byType;
};

} // namespace eng
