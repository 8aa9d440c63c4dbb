#pragma once
#include "engine/core/Object.h"

// What a kept reference points at, or null once the object is gone or marked for destruction:
// the game's meaning of "if it still exists".
template <class T>
T* Live(const eng::Handle<T>& handle) {
    T* obj = handle.Get();
    return obj && !obj->IsMarkedDestroyed() ? obj : nullptr;
}

// The one registered object of type T, kept as a handle: it reads null once that object is gone.
template <class T>
eng::Handle<T>& Registration() {
    static eng::Handle<T> registered;
    return registered;
}
