#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

struct InstantiateOptions {
    /// The copy's root starts inactive: no Awake until it is first activated.
    bool inactive = false;
};

/// Copies `original` (a template or a live object) under `parent` (null: a root of the active scene),
/// keeping its local placement. Awake and OnEnable of the whole active copy run inside the call; Start
/// waits for the frame. The copy is named original + "(Clone)".
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr, InstantiateOptions opt = {});
/// As above, placed at a world position and rotation (Euler degrees); local scale stays the original's.
GameObject* Instantiate(const GameObject& original, Vec3 position, Vec3 eulerAngles, GameObject* parent = nullptr,
                        InstantiateOptions opt = {});
/// A new empty object, optionally under a parent (active unless told otherwise).
GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr, bool active = true);
/// Copies a subtree without placing it anywhere: field values, flags and TRS; references inside the
/// subtree point at the copies, outside ones are kept.
std::unique_ptr<GameObject> CloneTree(const GameObject& original);

/// Marks an object for destruction at the end of the frame; it gets no further callbacks.
void Destroy(GameObject* go);
void Destroy(Component* c);
/// Marks, detaches and deactivates now; handles read null now; OnDestroy and freeing at the flush.
void DestroyAtOnce(GameObject* go);
/// Moves the root of `go` to the persistent scene: it survives scene changes.
void MarkPersistent(GameObject* go);

/// Active object by name across loaded scenes (active scene first, then persistent), or null.
GameObject* Find(const std::string& name);
/// Object by path from a root: "GameManager/Canvas".
GameObject* FindByPath(const std::string& path);
GameObject* FindWithTag(const std::string& tag);
std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

template <class T> T* FindObjectOfType() {
    T* found = nullptr;
    Engine::Current().ForEachObject(false, [&](GameObject& g) {
        if (T* t = g.GetComponent<T>()) found = t;
        return found == nullptr;
    });
    return found;
}
template <class T> std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    Engine::Current().ForEachObject(false, [&](GameObject& g) {
        for (T* t : g.GetComponents<T>()) out.push_back(t);
        return true;
    });
    return out;
}

} // namespace eng
