/*
 * Scene owns its root objects and bumps the global structure version whenever its root list
 * changes.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"

namespace eng {

Scene::~Scene() {
    m_live = false;
    GameObject::BumpStructureVersion();
    // Cleared by hand because members are destroyed in reverse order of declaration: left to that,
    // m_extensions would go before the objects, and an object's destructor could no longer reach
    // the scene's extension data.
    m_graveyard.clear();
    m_roots.clear();
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> out;
    out.reserve(m_roots.size());
    for (auto& r : m_roots)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> go) {
    GameObject* raw = go.get();
    Lifecycle::SetScene(*raw, this);
    m_roots.push_back(std::move(go));
    GameObject::BumpStructureVersion();
    return raw;
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* go) {
    auto it = std::find_if(m_roots.begin(), m_roots.end(), [&](auto& p) { return p.get() == go; });
    if (it == m_roots.end()) return nullptr;
    auto out = std::move(*it);
    m_roots.erase(it);
    GameObject::BumpStructureVersion();
    return out;
}

} // namespace eng
