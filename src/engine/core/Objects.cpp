/*
 * Creates, copies, destroys and finds game objects through Lifecycle and the current Engine. A
 * copy takes two passes: the subtree is duplicated while a map records which copy stands for which
 * source, then registered fields are remapped through that map. Only then is it placed in a scene.
 * Destroy marks an object before queueing it, and the searches share one callback protocol: true
 * goes on, false stops.
 */
#include "engine/core/Objects.h"

#include <map>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

namespace {

// Copies one node, then its children, depth first. References are left for CloneTree to redirect
// through `map` and `copies`, since a field may name a node that is copied later.
std::unique_ptr<GameObject> CopyNode(const GameObject& src, std::map<Object*, Object*>& map,
                                     std::vector<Component*>& copies) {
    auto go = std::make_unique<GameObject>(src.name());
    go->SetTag(src.tag());
    go->SetLayer(src.layer());
    go->SetActive(src.activeSelf());
    go->transform().SetLocalPosition(src.transform().localPosition());
    go->transform().SetLocalEulerAngles(src.transform().localEulerAngles());
    go->transform().SetLocalScale(src.transform().localScale());
    map[const_cast<GameObject*>(&src)] = go.get();
    for (auto& c : src.Components()) {
        if (c->IsDestroyed()) continue;
        auto copy = TypeRegistry::Global().Clone(*c);
        if (!copy) {
            Log::ErrorOnce("clone:" + c->TypeName(), "component ", c->TypeName(), " on '", src.name(),
                           "' is of no registered type and cannot be copied; the copy goes without it");
            continue;
        }
        map[c.get()] = copy.get();
        copies.push_back(copy.get());
        go->AttachComponent(std::move(copy));
    }
    for (GameObject* child : src.Children()) Lifecycle::AdoptChild(*go, CopyNode(*child, map, copies));
    return go;
}

// A parent's own scene wins over the active one, so a child is not sent to a different scene from
// its parent. Null tells the caller there is nowhere to place an object.
Scene* TargetScene(GameObject* parent) {
    if (parent) return parent->scene();
    return Engine::HasCurrent() ? Engine::Current().Scenes().ActiveScene() : nullptr;
}

} // namespace

std::unique_ptr<GameObject> CloneTree(const GameObject& original) {
    std::map<Object*, Object*> map;
    std::vector<Component*> copies;
    auto root = CopyNode(original, map, copies);
    // An object missing from the map, null included, maps to itself. With A and its child B copied
    // to A' and B', a field naming B becomes B', while one naming an outside C stays C.
    RemapFn fn = [&map](Object* o) -> Object* {
        auto it = map.find(o);
        return it == map.end() ? o : it->second;
    };
    for (Component* c : copies)
        if (const TypeInfo* info = TypeRegistry::Global().Find(std::type_index(typeid(*c))))
            for (auto& f : info->fields)
                if (f.remap) f.remap(*c, fn);
    return root;
}

namespace {
// The scene a copy goes to and the copy itself, named as copies are; null when no scene is loaded.
std::unique_ptr<GameObject> PrepareCopy(const GameObject& original, GameObject* parent, Scene*& scene) {
    scene = TargetScene(parent);
    if (!scene) {
        Log::Error("Instantiate of '", original.name(), "' with no scene loaded");
        return nullptr;
    }
    auto copy = CloneTree(original);
    // Copying a copy adds the suffix again: "Ball(Clone)" gives "Ball(Clone)(Clone)".
    copy->SetName(original.name() + "(Clone)");
    return copy;
}
} // namespace

GameObject* Instantiate(const GameObject& original, GameObject* parent, InstantiateOptions opt) {
    Scene* scene = nullptr;
    auto copy = PrepareCopy(original, parent, scene);
    if (!copy) return nullptr;
    // The option can only switch the root off; the copy of an inactive original stays inactive
    // without it.
    if (opt.inactive) copy->SetActive(false);
    return Lifecycle::Place(std::move(copy), *scene, parent);
}

GameObject* Instantiate(const GameObject& original, Vec3 position, Vec3 eulerAngles, GameObject* parent,
                        InstantiateOptions opt) {
    Scene* scene = nullptr;
    auto copy = PrepareCopy(original, parent, scene);
    if (!copy) return nullptr;
    // Placed before it wakes, so Awake sees the final pose; inactive placement keeps it asleep.
    bool wantActive = copy->activeSelf() && !opt.inactive;
    copy->SetActive(false);
    GameObject* raw = Lifecycle::Place(std::move(copy), *scene, parent);
    // World values depend on the parent, so they are set only after Place has attached the copy.
    raw->transform().SetPosition(position);
    raw->transform().SetEulerAngles(eulerAngles);
    if (wantActive) raw->SetActive(true);
    return raw;
}

GameObject* CreateObject(const std::string& name, GameObject* parent, bool active) {
    Scene* scene = TargetScene(parent);
    if (!scene) {
        Log::Error("CreateObject '", name, "' with no scene loaded");
        return nullptr;
    }
    auto go = std::make_unique<GameObject>(name);
    if (!active) go->SetActive(false);
    return Lifecycle::Place(std::move(go), *scene, parent);
}

void Destroy(GameObject* go) {
    // The destroyed check lets a second call in the same frame return without queueing the object
    // twice.
    if (!go || go->IsDestroyed()) return;
    if (go->IsTemplate()) {
        Log::Error("Destroy of template '", go->name(), "' ignored");
        return;
    }
    Lifecycle::MarkDestroyed(*go);
    Engine::Current().QueueDestroy(*go);
}

void Destroy(Component* c) {
    if (!c || c->IsDestroyed()) return;
    Lifecycle::MarkDestroyed(*c);
    Engine::Current().QueueDestroy(*c);
}

void DestroyAtOnce(GameObject* go) {
    if (!go) return;
    Lifecycle::DestroyAtOnce(*go);
}

void MarkPersistent(GameObject* go) {
    if (!go || go->IsTemplate()) return;
    Engine::Current().Scenes().MarkPersistent(go->Root());
}

GameObject* Find(const std::string& name) {
    GameObject* found = nullptr;
    Engine::Current().ForEachObject(false, [&](GameObject& g) {
        if (g.name() == name) found = &g;
        return found == nullptr;
    });
    return found;
}

// For "GameManager/Canvas" the slash is at index 11: the root must be named "GameManager", and the
// rest, "Canvas", is looked up below it. Without a slash the root itself is the candidate.
GameObject* FindByPath(const std::string& path) {
    size_t slash = path.find('/');
    std::string rootName = path.substr(0, slash);
    GameObject* hit = nullptr;
    Engine::Current().ForEachObject(false, [&](GameObject& g) {
        if (g.parent() || g.name() != rootName) return true;
        GameObject* cand = slash == std::string::npos ? &g : g.Find(path.substr(slash + 1));
        // An inactive candidate does not end the search; a later root of the same name may still
        // match.
        if (cand && cand->activeInHierarchy()) hit = cand;
        return hit == nullptr;
    });
    return hit;
}

GameObject* FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    Engine::Current().ForEachObject(false, [&](GameObject& g) {
        if (g.CompareTag(tag)) found = &g;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    Engine::Current().ForEachObject(false, [&](GameObject& g) {
        if (g.CompareTag(tag)) out.push_back(&g);
        return true;
    });
    return out;
}

} // namespace eng
