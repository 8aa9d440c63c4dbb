#pragma once
#include "engine/core/Objects.h"
#include "game/foundation/Live.h"

#include <string>

// Base of the game's one-of-a-kind services (the panel stack, the effect player pool). The
// registration is a handle, so a destroyed object is simply no longer registered. T cannot
// override Awake, which registers it.
//
// A service that is useful empty (a pool) names itself with
// `static constexpr const char* SingletonTypeName` and is made on demand; one that needs its
// scene set-up (the panel stack) does not, and reads as absent when no scene carries it.
template <class T>
class MonoSingleton : public eng::Component {
public:
    // The registered object; when none is, the first active T among the loaded scenes, which is
    // registered; when there is none, a T that names itself is made on a new object "Velkor Single
    // of" + its name in the active scene and registered; any other T is null, and callers skip.
    static T* Instance() {
        if (T* registered = Live(Registration<T>())) return registered;
        if (T* found = eng::FindObjectOfType<T>()) {
            Registration<T>() = found;
            return found;
        }
        if constexpr (requires { T::SingletonTypeName; }) {
            eng::GameObject* go = eng::CreateObject(std::string("Velkor Single of") + T::SingletonTypeName);
            T* made = go->template AddComponent<T>();
            Registration<T>() = made;
            return made;
        } else {
            return nullptr;
        }
    }

private:
    // The first one created registers itself.
    void Awake() final {
        if (!Live(Registration<T>())) Registration<T>() = static_cast<T*>(this);
    }
};
