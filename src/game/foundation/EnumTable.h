#pragma once
#include "engine/core/FieldCodec.h"

#include <cstddef>

// Enums whose content name table (eng::EnumNames) lists every value in declaration order, so a
// value indexes its own name.

// True when the table of E is in value order (check it once with a static_assert).
template <class E>
constexpr bool NamesInValueOrder() {
    const auto& names = eng::EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (static_cast<std::size_t>(names[i].first) != i) return false;
    return true;
}

// The name of `value`; "" for a value outside the table.
template <class E>
const char* NameInValueOrder(E value) {
    const auto& names = eng::EnumNames<E>::names;
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index].second : "";
}
