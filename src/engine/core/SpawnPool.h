#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Scene;

/// A named pool of copies of templates, one set of pools per scene (the game takes its pools by
/// name, such as "Bullet"). Spawning hands out a free copy of the template when there is one and
/// makes a new copy otherwise; despawning deactivates the copy and keeps it for the next spawn of
/// the same template. A reused copy is the same object, so what it set up when it first started
/// stays; copies made in one scene never reach another, because the pools die with their scene.
/// A copy destroyed while lent (or while free) simply drops out of the pool. Main thread only.
class SpawnPool {
public:
    /// The pool named `name` of `scene`, made on first use; it lives as long as the scene.
    static SpawnPool& Get(Scene& scene, const std::string& name);
    /// The pool named `name` of the active scene. Requires a loaded scene.
    static SpawnPool& Get(const std::string& name);

    explicit SpawnPool(std::string name) : m_name(std::move(name)) {}
    SpawnPool(const SpawnPool&) = delete;
    SpawnPool& operator=(const SpawnPool&) = delete;

    const std::string& name() const { return m_name; }

    /// An active copy of `prefab` (a template or a live object) at world `position` and Euler
    /// `eulerAngles` (degrees) under `parent` (null: a root of the pool's scene). A reused copy
    /// wakes again (OnEnable) after it is placed; a new one is named as Instantiate names it.
    /// Null when no copy can be made (no scene loaded).
    GameObject* Spawn(const GameObject& prefab, Vec3 position, Vec3 eulerAngles, GameObject* parent = nullptr);
    /// As above, as a root placed where the template itself stands (its own position and rotation).
    GameObject* Spawn(const GameObject& prefab);
    /// Takes a lent copy back: it is deactivated and moved to the scene's roots (keeping its world
    /// placement), so a parent destroyed later does not take it along. Returns false, with an
    /// error line, for an object this pool did not lend (or already took back).
    bool Despawn(GameObject& go);

    /// True while `go` is lent by this pool.
    bool IsSpawned(const GameObject& go) const;
    /// Copies of `prefab` waiting in the pool (alive, not lent).
    int FreeCount(const GameObject& prefab) const;
    /// Copies lent and alive, of any template.
    int SpawnedCount() const;

private:
    struct Entry {
        uint64_t prefabId = 0;
        Handle<GameObject> object;
        bool free = false;
    };
    void Prune();

    std::string m_name;
    std::vector<Entry> m_entries;
};

} // namespace eng
