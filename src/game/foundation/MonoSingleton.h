#pragma once
#include "engine/core/Objects.h"
#include "game/foundation/Live.h"

#include <string>

// Base of the game's one-of-a-kind services (the panel stack, the effect player pool). T names
// itself for the object made on demand with `static constexpr const char* SingletonTypeName`.
// The registration is a handle, so a destroyed object is simply no longer registered. T cannot
// override Awake, which registers it.
template <class T>
class MonoSingleton : public eng::Component {
public:
    // The registered object; when none is, the first active T among the loaded scenes, which is
    // registered; when there is none, a new object "Velkor Single of" + T's name in the active scene,
    // given a T.
    static T* Instance() {
        if (T* registered = Live(Registration<T>())) return registered;
        if (T* found = eng::FindObjectOfType<T>()) {
            Registration<T>() = found;
            return found;
        }
        eng::GameObject* go = eng::CreateObject(std::string("Velkor Single of") + T::SingletonTypeName);
        T* made = go->template AddComponent<T>();
        Registration<T>() = made;
        return made;
    }

private:
    // The first one created registers itself.
    void Awake() final {
        if (!Live(Registration<T>())) Registration<T>() = static_cast<T*>(this);
    }
};
