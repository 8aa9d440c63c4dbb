#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace eng {

/// The running engine: scenes, time, modules, and the frame in its fixed order. One engine is current
/// at a time (the app's, or a test's); static accessors (Time, finds, Instantiate) reach it.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The current engine; only valid while one exists.
    static Engine& Current();
    static bool HasCurrent();

    /// Runs one frame of `realDt` seconds of real time (the headless app and tests pass 1/60).
    void Frame(float realDt);

    SceneManager& Scenes() { return m_scenes; }
    MainThreadQueue& Queue() { return m_queue; }
    Time::State& TimeState() { return m_time; }

    /// Adds a module; the engine owns it. Modules get phases in the one order of kSystemOrder
    /// (EngineSystem.h), whenever they are added; unlisted ones after those, in the order added.
    template <class T, class... A> T& AddSystem(A&&... args) {
        auto s = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *s;
        InsertSystem(std::move(s), kSystemOrder<T>);
        return ref;
    }
    template <class T> T* GetSystem() const {
        for (auto& s : m_systems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<EngineSystem>>& Systems() const { return m_systems; }

    /// Application notices, edge-triggered: a repeat of the current state changes nothing.
    void SetFocus(bool focused);
    bool HasFocus() const { return m_focused; }
    void SetPaused(bool paused);
    /// Delivers the quit notice to every component (active scene first, then persistent ones).
    void Quit();
    bool QuitRequested() const { return m_quitRequested; }
    void RequestQuit() { m_quitRequested = true; }

    /// Runs Start for components that became enabled and active since the last call.
    void RunPendingStarts();
    void QueueStart(Component& c);
    /// Destroys what was marked, in marking order (the frame's flush).
    void Flush();
    void QueueDestroy(GameObject& go);
    void QueueDestroy(Component& c);

    /// Every component of the loaded scenes that is active and enabled, active scene first, depth first.
    std::vector<Component*> CollectActive(bool startedOnly) const;
    /// Visits every object of the loaded scenes, active scene first, depth first.
    void ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& fn) const;

    void NotifyDeactivated(GameObject& go);
    void NotifyDestroyed(GameObject& go);
    void NotifyComponentDestroyed(Component& c);
    void NotifySceneLoaded(Scene& s);
    void NotifySceneUnloading(Scene& s);

private:
    void Phase(FramePhase p);
    template <class F> void CallAll(bool startedOnly, F&& hook);
    void InsertSystem(std::unique_ptr<EngineSystem> s, int order);

    // The frame hooks' lists: started, enabled components of active objects in scene order
    // (active scene first, depth first), rebuilt when GameObject::StructureVersion moves on.
    enum HookList { kUpdateList, kFixedUpdateList, kLateUpdateList, kHookLists };
    struct HookListState {
        std::vector<Component*> items;
        uint64_t version = 0;
    };
    void RunHook(HookList list);
    void RebuildHookList(HookListState& state, uint8_t noHookBit) const;
    HookListState m_hooks[kHookLists];
    std::vector<std::pair<int, uint64_t>> m_systemOrder; // kSystemOrder and addition count, parallel to m_systems
    uint64_t m_systemsAdded = 0;
    size_t m_phaseIndex = 0;        // the module running a phase now, so one added meanwhile fits in
    bool m_inPhase = false;

    Time::State m_time;
    MainThreadQueue m_queue;
    SceneManager m_scenes;
    std::vector<std::unique_ptr<EngineSystem>> m_systems;
    std::vector<Handle<Component>> m_pendingStarts;
    bool m_focused = true;
    bool m_paused = false;
    bool m_quitRequested = false;
    Engine* m_previous = nullptr;
};

} // namespace eng
