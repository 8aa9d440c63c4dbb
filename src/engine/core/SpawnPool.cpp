/*
 * Lends out copies of templates and takes them back for reuse. The pools hang on the scene as an
 * extension, looked up by name. An entry stays in m_entries whether its copy is lent or waiting;
 * Spawn and Despawn only flip its `free` flag, and Prune drops entries whose object has been
 * destroyed. Spawn prunes first, then searches for a free copy, and instantiates only when none
 * matches.
 */
#include "engine/core/SpawnPool.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {

struct SpawnPools : Scene::Extension {
    std::map<std::string, std::unique_ptr<SpawnPool>, std::less<>> pools;
};

} // namespace

SpawnPool& SpawnPool::Get(Scene& scene, const std::string& name) {
    auto& pools = scene.EnsureExtension<SpawnPools>().pools;
    auto it = pools.find(name);
    if (it == pools.end()) it = pools.emplace(name, std::make_unique<SpawnPool>(name)).first;
    return *it->second;
}

SpawnPool& SpawnPool::Get(const std::string& name) {
    return Get(*Engine::Current().Scenes().ActiveScene(), name);
}

// A handle can come back null, or still reach an object already marked destroyed; both count as
// gone.
void SpawnPool::Prune() {
    std::erase_if(m_entries, [](const Entry& e) {
        GameObject* go = e.object.Get();
        return !go || go->IsDestroyed();
    });
}

GameObject* SpawnPool::Spawn(const GameObject& prefab, Vec3 position, Vec3 eulerAngles, GameObject* parent) {
    Prune();
    const uint64_t id = prefab.InstanceId();
    for (Entry& e : m_entries) {
        // Copies are matched by the template's instance id, not its name, so two templates with
        // equal names never share copies.
        if (!e.free || e.prefabId != id) continue;
        // No null test is needed here, because Prune has just removed the entries without a live
        // object.
        GameObject* go = e.object.Get();
        e.free = false;
        // The order matters: SetPosition and SetEulerAngles convert world values through the
        // current parent, so the parent comes first, and activation comes last so that OnEnable
        // sees the final placement.
        go->SetParent(parent, false);
        go->transform().SetPosition(position);
        go->transform().SetEulerAngles(eulerAngles);
        go->SetActive(true);
        return go;
    }
    GameObject* go = Instantiate(prefab, position, eulerAngles, parent);
    if (!go) return nullptr;
    // A template stored inactive still lends an active copy.
    go->SetActive(true);
    m_entries.push_back({id, Handle<GameObject>(go), false});
    return go;
}

GameObject* SpawnPool::Spawn(const GameObject& prefab) {
    const Transform& t = prefab.transform();
    return Spawn(prefab, t.localPosition(), t.localEulerAngles(), nullptr);
}

bool SpawnPool::Despawn(GameObject& go) {
    // Free entries are skipped, so a second Despawn of the same copy finds nothing and returns
    // false.
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const Entry& e) { return !e.free && e.object.Get() == &go; });
    if (it == m_entries.end()) {
        Log::Error("pool \"", m_name, "\": '", go.name(), "' was not spawned here, or is back already");
        return false;
    }
    it->free = true;
    go.SetActive(false);
    go.SetParent(nullptr, true);
    return true;
}

bool SpawnPool::IsSpawned(const GameObject& go) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return !e.free && e.object.Get() == &go; });
}

int SpawnPool::FreeCount(const GameObject& prefab) const {
    // The counting methods are const and cannot prune, so they pass over dead entries themselves.
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        const GameObject* go = e.object.Get();
        return e.free && e.prefabId == prefab.InstanceId() && go && !go->IsDestroyed();
    }));
}

int SpawnPool::SpawnedCount() const {
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) {
        const GameObject* go = e.object.Get();
        return !e.free && go && !go->IsDestroyed();
    }));
}

} // namespace eng
