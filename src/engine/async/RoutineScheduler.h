#pragma once
#include <memory>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;

/// Runs routines and delayed calls for the current engine. Resumption is first-in first-out by start
/// order within each phase of the frame.
class RoutineScheduler : public EngineSystem {
public:
    ~RoutineScheduler() override;
    /// The current engine's scheduler, added on first use.
    static RoutineScheduler& Get();

    RoutineHandle Start(Component& owner, Routine r);
    void Stop(RoutineHandle h);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle h) const;
    size_t RunningCount() const;

    void AddInvoke(Component& owner, const std::string& name, double delay, std::function<void()> fn);
    void CancelInvoke(const Component& owner, const std::string* name);
    bool IsInvoking(const Component& owner, const std::string& name) const;

    void OnPhase(FramePhase p) override;
    void OnObjectDeactivated(GameObject& go) override;
    void OnObjectDestroyed(GameObject& go) override;
    void OnComponentDestroyed(Component& c) override;

private:
    struct Entry {
        uint64_t id = 0;
        Routine::Handle h;
        Handle<Component> owner;
        Handle<GameObject> ownerObject;
        int64_t registeredFrame = 0;
        int64_t registeredStep = 0;
        double waitStart = 0;
        // The wait as the routine last set it, copied out of the coroutine frame so the scan over
        // waiting routines reads one place.
        RoutineWait::Kind kind = RoutineWait::Kind::None;
        double seconds = 0;
        int frames = 0;
        bool done = false;
        bool running = false;
    };
    struct InvokeEntry {
        Handle<Component> owner;
        Handle<GameObject> ownerObject;
        std::string name;
        double due = 0;
        int64_t registeredFrame = 0;
        std::function<void()> fn;
        bool dead = false;
    };

    void Resume(Entry& e);
    /// Resumes `e` unless its owner was destroyed (or is being), which ends it instead.
    void ResumeIfOwnerLives(Entry& e);
    bool Ready(const Entry& e, double now, double realNow, int64_t frame) const;
    void Finish(Entry& e) {
        e.done = true;
        m_anyDone = true;
    }
    void Sweep();
    void StopWhere(const std::function<bool(const Entry&)>& pred);
    Entry* FindEntry(uint64_t id) const;

    friend struct Routine::NestedAwaiter;
    std::vector<std::unique_ptr<Entry>> m_entries;
    std::vector<std::unique_ptr<InvokeEntry>> m_invokes;
    Entry* m_current = nullptr;
    uint64_t m_nextId = 1;
    int64_t m_stepCount = 0;
    int m_depth = 0;
    bool m_anyDone = false;
    // What the routines wait for, kept as they register, so a pass with nothing due is skipped:
    // the earliest end of a wait in seconds (game and real time), whether any wait must be looked at
    // every frame (frames, conditions, other routines), and whether any waits for a step or the end
    // of the frame.
    double m_nextDue = 0;
    double m_nextRealDue = 0;
    bool m_everyFrame = true;
    bool m_anyStepWait = true;
    bool m_anyEndOfFrameWait = true;
    void NoteWait(const Entry& e);
};

} // namespace eng
