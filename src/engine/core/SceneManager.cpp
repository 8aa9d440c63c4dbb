/*
 * Holds one active and one persistent scene and swaps the active one by name. LoadScene and
 * LoadSceneAsync only queue a request; ProcessRequests works through the queue in order and calls
 * Replace, which LoadSceneNow calls directly. Replace reads a scene file in full, unloads the old
 * scene, and then adds and activates the new roots. Roots handed to MarkPersistent leave their old
 * scene's list, so unloading that scene does not touch them.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneLoader.h"

namespace eng {

SceneManager::SceneManager() : m_persistent(std::make_unique<Scene>("DontDestroyOnLoad", true)) {
    m_persistent->m_live = true;
}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::RegisterBuilder(const std::string& name, Builder builder) { m_builders[name] = std::move(builder); }

bool SceneManager::SceneExists(const std::string& name) const {
    if (m_builders.count(name)) return true;
    return Resources::Exists("Scenes/" + name, ".json");
}

void SceneManager::LoadScene(const std::string& name) {
    if (!SceneExists(name)) {
        Log::Error("scene \"", name, "\" does not exist; staying in \"", ActiveSceneName(), "\"");
        return;
    }
    m_requests.push_back({name, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!SceneExists(name)) {
        Log::Error("scene \"", name, "\" does not exist");
        op->m_failed = true;
        return op;
    }
    m_requests.push_back({name, op});
    return op;
}

void SceneManager::ProcessRequests() {
    // An async load holds the queue while its activation is held, as on the phone.
    while (!m_requests.empty()) {
        Request& r = m_requests.front();
        // A held load at the front also stops the requests behind it, which keeps scene changes in
        // the order they were asked for.
        if (r.op && !r.op->allowSceneActivation) return;
        // Moved out and erased before Replace, because callbacks run there may request another
        // scene; the vector could then reallocate and leave `r` dangling. Such new requests are
        // handled by this same loop.
        Request req = std::move(r);
        m_requests.erase(m_requests.begin());
        Replace(req.name);
        if (req.op) req.op->m_done = true;
        if (Engine::HasCurrent()) Engine::Current().Flush();
    }
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!SceneExists(name)) {
        Log::Error("scene \"", name, "\" does not exist");
        return false;
    }
    return Replace(name);
}

void SceneManager::Unload(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    if (Engine::HasCurrent()) Engine::Current().NotifySceneUnloading(*scene);
    bool live = scene->m_live;
    // Roots() returns a copy, so a change to the root list during Teardown does not disturb the
    // loop. The scene stays live until its objects are torn down.
    for (GameObject* root : scene->Roots()) Lifecycle::Teardown(*root, live && root->activeSelf());
    for (auto& g : scene->m_graveyard) Lifecycle::Teardown(*g, false);
    scene->m_live = false;
    GameObject::BumpStructureVersion();
    scene.reset();
}

bool SceneManager::Replace(const std::string& name) {
    // Build first: a broken file leaves the current scene running.
    std::vector<std::unique_ptr<GameObject>> objects;
    auto scene = std::make_unique<Scene>(name);
    // Kept across Unload and used again below; a std::map iterator stays valid even if a callback
    // registers another builder.
    auto b = m_builders.find(name);
    if (b == m_builders.end()) {
        try {
            auto doc = Resources::LoadJson("Scenes/" + name);
            if (!doc) {
                Log::Error("scene \"", name, "\" could not be read");
                return false;
            }
            LoadContext ctx("Scenes/" + name + ".json");
            objects = SceneLoader::BuildScene(*doc, ctx);
        } catch (const std::exception& e) {
            Log::Error("scene \"", name, "\" is broken: ", e.what());
            return false;
        }
    }
    Unload(m_active);
    m_active = std::move(scene);
    for (auto& o : objects) m_active->AddRoot(std::move(o));
    m_active->m_live = true;
    GameObject::BumpStructureVersion();
    if (b != m_builders.end()) {
        try {
            // Runs after the swap, so ActiveScene() already returns the scene being filled.
            b->second(*m_active);
        } catch (const std::exception& e) {
            Log::Error("scene builder \"", name, "\" failed: ", e.what());
        }
    }
    // Every object's creation hooks run before any Start of the scene (Starts wait for the frame).
    for (GameObject* root : m_active->Roots())
        if (root->activeSelf() && root->scene() == m_active.get()) Lifecycle::Activate(*root);
    if (Engine::HasCurrent()) Engine::Current().NotifySceneLoaded(*m_active);
    return true;
}

void SceneManager::UnloadAll() {
    m_requests.clear();
    Unload(m_active);
    if (m_persistent) {
        Unload(m_persistent);
        // Made anew at once, because Persistent() dereferences the pointer without a check.
        m_persistent = std::make_unique<Scene>("DontDestroyOnLoad", true);
        m_persistent->m_live = true;
    }
}

void SceneManager::MarkPersistent(GameObject& root) {
    if (root.scene() == m_persistent.get()) return;
    Scene* from = root.scene();
    if (!from) return;
    auto owned = from->TakeRoot(&root);
    if (!owned) return;
    // Only ownership moves; the object keeps its address, so pointers to it stay valid.
    m_persistent->AddRoot(std::move(owned));
}

} // namespace eng
