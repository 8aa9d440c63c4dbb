#pragma once
#include <utility>

namespace eng {

/// State that belongs to one live component and is never copied with it: a copy (Instantiate)
/// starts from a fresh T, since field values are all a copy takes.
template <class T> class PerInstance {
public:
    PerInstance() = default;
    PerInstance(const PerInstance&) {}
    PerInstance& operator=(const PerInstance&) { return *this; }
    T* operator->() { return &m_value; }
    const T* operator->() const { return &m_value; }

private:
    T m_value{};
};

} // namespace eng
