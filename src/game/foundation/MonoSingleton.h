#pragma once
#include "engine/core/Objects.h"
#include "game/foundation/Live.h"

#include <string>

// The one way the game makes a one-of-a-kind component (the panel stack, the shared game state,
// the services, the pools, the hero's maker): T derives from MonoSingleton<T> and is reached as
// `T::Instance()`. The registration is a handle, so a destroyed object is simply no longer
// registered.
//
// T claims the registration when it wakes (`ClaimInstance()` in its Awake); the first live one
// keeps it and later ones are left alone. A service that is useful empty (a pool) names the object
// it is made on with `static constexpr const char* SingletonObjectName` and is made on demand (kept
// across scene changes when it also declares `static constexpr bool SingletonKeptForRun = true`);
// one that needs its scene's set-up does not, and reads as absent when no scene carries it.
template <class T>
class MonoSingleton : public eng::Component {
public:
    // The registered object; when none is, a T that names its object is made on it and registered;
    // any other T is null (a T that woke after the registered one died is not taken in its place).
    static T* Instance() {
        if (T* registered = Live(Registration<T>())) return registered;
        if constexpr (requires { T::SingletonObjectName; }) {
            eng::GameObject* go = eng::CreateObject(T::SingletonObjectName);
            if constexpr (requires { T::SingletonKeptForRun; }) eng::MarkPersistent(go);
            T* made = go->template AddComponent<T>();
            Registration<T>() = made;
            return made;
        } else {
            return nullptr;
        }
    }

protected:
    // Registers this object unless another live T is registered; true when this one is T's now.
    bool ClaimInstance() {
        T* held = Live(Registration<T>());
        if (held && held != static_cast<T*>(this)) return false;
        Registration<T>() = static_cast<T*>(this);
        return true;
    }
};
