/*
 * Lends copies of templates by object name: GetObj reuses the oldest free object or makes a new
 * one, and RecycleObj files it back under its current name.
 */
#include "game/foundation/ObjectPool.h"

#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "game/foundation/Live.h"

#include <algorithm>

void ObjectPool::Awake() { ClaimInstance(); }

eng::GameObject* ObjectPool::GetObj(const std::string& path, const std::string& objName) {
    if (auto it = pool.find(objName); it != pool.end()) {
        std::vector<eng::Handle<eng::GameObject>>& free = it->second;
        // Free objects can be destroyed with their scene, so dead handles go first and the front
        // one below is live.
        std::erase_if(free, [](const eng::Handle<eng::GameObject>& h) { return !Live(h); });
        if (!free.empty()) {
            eng::GameObject* obj = free.front().Get();
            free.erase(free.begin());
            obj->SetActive(true);
            return obj;
        }
    }
    // Keyed by name alone: the same objName under another path gets the template loaded first.
    eng::GameObject*& original = templates[objName];
    if (!original) original = eng::Resources::LoadTemplate(path + objName);
    if (!original) {
        templates.erase(objName); // a template that turns up later is still found
        return nullptr;
    }
    eng::GameObject* copy = eng::Instantiate(*original);
    // RecycleObj files by this name, so it must equal the key GetObj looks up.
    copy->SetName(objName);
    return copy;
}

void ObjectPool::RecycleObj(eng::GameObject* obj) {
    if (!obj || obj->IsMarkedDestroyed()) return;
    obj->SetActive(false);
    std::vector<eng::Handle<eng::GameObject>>& free = pool[obj->name()];
    // Put back twice, it would be lent to two users at once.
    if (std::find(free.begin(), free.end(), eng::Handle<eng::GameObject>(obj)) == free.end()) free.emplace_back(obj);
}

void ObjectPool::CleanPool() {
    pool.clear();
    templates.clear();
}
