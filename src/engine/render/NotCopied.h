#pragma once

namespace eng {

/// Run-time state of a component that a copy (Instantiate) must not take over: a copy starts
/// from a default-made value, as a fresh component would.
template <class T> struct NotCopied {
    T value{};
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
    T& operator*() { return value; }
    const T& operator*() const { return value; }
};

} // namespace eng
