/*
 * Lends out game objects by key and takes them back by switching them off. CreateObject reuses the
 * first inactive object of a key or instantiates one, and Clear and ClearAll destroy what the
 * lists still hold.
 */
#include "game/foundation/CompoundInterface/ObjectPool.h"

#include "engine/async/Routine.h"
#include "game/foundation/Live.h"

namespace CompoundInterface {

eng::GameObject* ObjectPool::CreateObject(const std::string& key, const eng::GameObject& go,
                                          eng::GameObject* parent, float time) {
    std::vector<eng::Handle<eng::GameObject>>& list = cache[key];
    // Has to run before the search, which dereferences each handle.
    std::erase_if(list, [](const eng::Handle<eng::GameObject>& h) { return !Live(h); });
    eng::GameObject* obj = nullptr;
    for (const auto& h : list)
        if (!h->activeSelf()) {
            obj = h.Get();
            break;
        }
    if (!obj) {
        obj = eng::Instantiate(go, parent);
        list.emplace_back(obj);
    }
    if (time != 0) {
        // The timer keeps a handle instead of the pointer because the object can be destroyed
        // before `time` has passed.
        eng::Invoke(*this, "CollectObject", time, [handle = eng::Handle<eng::GameObject>(obj)] {
            if (eng::GameObject* lent = Live(handle)) lent->SetActive(false);
        });
    }
    return obj;
}

void ObjectPool::CollectObject(eng::GameObject* go) {
    if (go && !go->IsMarkedDestroyed()) go->SetActive(false);
}

void ObjectPool::Clear(const std::string& key) {
    auto it = cache.find(key);
    if (it == cache.end()) return;
    for (const auto& h : it->second) eng::Destroy(h.Get());
    cache.erase(it);
}

void ObjectPool::ClearAll() {
    for (auto& [key, list] : cache)
        for (const auto& h : list) eng::Destroy(h.Get());
    cache.clear();
}

} // namespace CompoundInterface
