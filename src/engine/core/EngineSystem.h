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

class VideoOverlayBridge;
class Input;
class UiInputBridge;
class VideoAds;
class UiSystem;
class PhysicsSystem;
class RoutineScheduler;
class AnimationSystem;
class TweenManager;
class Analytics;
class RenderSystem;

/// The one order of the engine's modules. Within each phase of the frame they run in this order,
/// whenever each was made (some are made at start-up, others on first use), so the order never
/// depends on which module was used first:
///   1 VideoOverlayBridge  a showing video takes the pointer first (Input phase)
///   2 Input               touches of the frame
///   3 UiInputBridge       pointer events to the UI
///   4 VideoAds            the video overlay's clock (Input) and picture (Draw, over the scene)
///   5 UiSystem            UI pointer dispatch (Input), layout (PostLateUpdate)
///   6 PhysicsSystem       the world step (FixedStep)
///   7 RoutineScheduler    physics-step waits (AfterFixedStep), routines, delayed calls, end of frame
///   8 AnimationSystem     ragdolls held after the step, animators, then IK and ragdolls after LateUpdate
///   9 TweenManager        tweens
///  10 Analytics
///  11 RenderSystem        the picture (Draw)
/// Modules not in this list run after these, in the order they were added.
template <class T> inline constexpr int kSystemOrder = 1000;
template <> inline constexpr int kSystemOrder<VideoOverlayBridge> = 1;
template <> inline constexpr int kSystemOrder<Input> = 2;
template <> inline constexpr int kSystemOrder<UiInputBridge> = 3;
template <> inline constexpr int kSystemOrder<VideoAds> = 4;
template <> inline constexpr int kSystemOrder<UiSystem> = 5;
template <> inline constexpr int kSystemOrder<PhysicsSystem> = 6;
template <> inline constexpr int kSystemOrder<RoutineScheduler> = 7;
template <> inline constexpr int kSystemOrder<AnimationSystem> = 8;
template <> inline constexpr int kSystemOrder<TweenManager> = 9;
template <> inline constexpr int kSystemOrder<Analytics> = 10;
template <> inline constexpr int kSystemOrder<RenderSystem> = 11;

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
