#pragma once

namespace eng {

class GameObject;
class Component;
class Scene;

/// Points of the frame where engine modules (physics, routines, tweens, animation, drawing) do their
/// work, in frame order.
enum class FramePhase {
    Input,          // after the main-thread queue, before Start and Update
    FixedStep,      // once per fixed step, after FixedUpdate: physics sync, step, write-back, contacts
    AfterFixedStep, // after the step's contacts: physics-step waits
    Routines,       // after the fixed steps
    Invokes,
    Tweens,
    Animate,        // animators, after tweens, before LateUpdate
    PostLateUpdate, // inverse kinematics
    EndOfFrame,     // end-of-frame waits, before the flush
    Draw,           // after the flush and any scene change
};

/// An engine module plugged into the frame. Every notice is delivered on the main thread.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnPhase(FramePhase) {}
    /// The object stopped being active in the hierarchy (also before its destruction).
    virtual void OnObjectDeactivated(GameObject&) {}
    /// Its components have had OnDestroy; the object is freed right after.
    virtual void OnObjectDestroyed(GameObject&) {}
    virtual void OnComponentDestroyed(Component&) {}
    virtual void OnSceneLoaded(Scene&) {}
    virtual void OnSceneUnloading(Scene&) {}
};

} // namespace eng
