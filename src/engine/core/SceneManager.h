#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace eng {

/// An asynchronous scene load. The scene is prepared at once; while activation is held, progress stays
/// at 0.9. Allowing activation replaces the scene at the end of that frame.
class AsyncOperation {
public:
    float progress() const { return m_done ? 1.0f : 0.9f; }
    bool isDone() const { return m_done; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    bool m_done = false;
    bool m_failed = false;
};

/// Scenes by name: "Scenes/<name>.json" under the asset root, or a builder registered in code.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    Scene* ActiveScene() const { return m_active.get(); }
    Scene& Persistent() const { return *m_persistent; }
    std::string ActiveSceneName() const { return m_active ? m_active->name() : std::string(); }

    /// Registers a scene made in code (tests, tools); it takes precedence over a file of that name.
    void RegisterBuilder(const std::string& name, Builder builder);
    bool SceneExists(const std::string& name) const;

    /// Requests a scene change at the end of this frame, after the flush. Requests run in order; an
    /// unknown name logs an error and changes nothing.
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    /// Replaces the scene now (start-up and tests). Returns false for an unknown or broken scene.
    bool LoadSceneNow(const std::string& name);

    /// Frame's scene-change point; called by the engine.
    void ProcessRequests();
    /// Unloads every scene, the persistent one too (engine shutdown).
    void UnloadAll();
    /// Moves the root of `go` into the persistent scene.
    void MarkPersistent(GameObject& go);

private:
    struct Request {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
    };
    bool Replace(const std::string& name);
    void Unload(std::unique_ptr<Scene>& scene);

    std::unique_ptr<Scene> m_persistent;
    std::unique_ptr<Scene> m_active;
    std::map<std::string, Builder> m_builders;
    std::vector<Request> m_requests;
};

} // namespace eng
