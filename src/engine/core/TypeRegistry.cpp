/*
 * Looks up component types by registered name or by exact C++ type, and uses the entry found to
 * name or copy a component. m_byName owns the entries and m_byType points into them.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

namespace eng {

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry r;
    return r;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(const std::type_index& t) const {
    auto it = m_byType.find(t);
    return it == m_byType.end() ? nullptr : it->second;
}

std::string TypeRegistry::NameOf(const Component& c) const {
    if (const TypeInfo* t = Find(std::type_index(typeid(c)))) return t->name;
    int status = 0;
    char* d = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : typeid(c).name();
    // The demangler allocates its result with malloc and leaves it to the caller; freeing null is
    // harmless.
    std::free(d);
    return out;
}

std::unique_ptr<Component> TypeRegistry::Clone(const Component& c) const {
    const TypeInfo* t = Find(std::type_index(typeid(c)));
    if (!t) return nullptr;
    std::unique_ptr<Component> copy = t->create();
    copy->SetEnabled(c.enabled());
    // Fields copy in registration order. No remap runs here, so copied references still name the
    // original's targets.
    for (const FieldInfo& f : t->fields)
        if (f.copy) f.copy(c, *copy);
    return copy;
}

} // namespace eng
