#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Objects.h"
#include "game/foundation/MissingPart.h"

#include <string>
#include <vector>

// The first active component of type T (a component class or an interface that components
// implement) in `scene`, roots in order, each depth first; null when the scene holds none.
template <class T>
T* FindInScene(const eng::Scene& scene) {
    for (eng::GameObject* root : scene.Roots())
        if (T* found = root->GetComponentInChildren<T>()) return found;
    return nullptr;
}

// Every active component of type T in `scene`, in the same order.
template <class T>
std::vector<T*> FindAllInScene(const eng::Scene& scene) {
    std::vector<T*> found;
    for (eng::GameObject* root : scene.Roots())
        for (T* part : root->GetComponentsInChildren<T>()) found.push_back(part);
    return found;
}

// The same in the running scene; null while no scene runs.
template <class T>
T* FindInRunningScene() {
    const eng::Scene* scene = eng::Engine::Current().Scenes().ActiveScene();
    return scene ? FindInScene<T>(*scene) : nullptr;
}

// The name of the running scene ("" while none runs).
inline std::string RunningSceneName() { return eng::Engine::Current().Scenes().ActiveSceneName(); }

// The first active component of type T among the loaded scenes (the running one, then the one
// kept for the run); when there is none, `asker` logs once that the running scene lacks `part`.
template <class T>
T* FindPartOrLog(const char* asker, const char* part, const std::string& consequence = {}) {
    if (T* found = eng::FindObjectOfType<T>()) return found;
    LogMissingInScene(asker, RunningSceneName(), part, consequence);
    return nullptr;
}
