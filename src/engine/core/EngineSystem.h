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
///   10 VideoOverlayBridge  a showing video takes the pointer first (Input phase)
///   20 Input               touches of the frame
///   30 UiInputBridge       pointer events to the UI
///   40 VideoAds            the video overlay's clock (Input)
///   50 UiSystem            UI pointer dispatch (Input), layout (PostLateUpdate)
///   60 PhysicsSystem       the world step (FixedStep)
///   70 RoutineScheduler    physics-step waits (AfterFixedStep), routines, delayed calls, end of frame
///   80 AnimationSystem     ragdolls held after the step, animators, then IK and ragdolls after LateUpdate
///   90 TweenManager        tweens
///  100 Analytics
///  110 RenderSystem        the picture (Draw)
/// Modules not in this list run after these, in the order they were added, unless they specialise
/// kSystemOrder to stand between two of them (the places are ten apart).
template <class T> inline constexpr int kSystemOrder = 1000;
template <> inline constexpr int kSystemOrder<VideoOverlayBridge> = 10;
template <> inline constexpr int kSystemOrder<Input> = 20;
template <> inline constexpr int kSystemOrder<UiInputBridge> = 30;
template <> inline constexpr int kSystemOrder<VideoAds> = 40;
template <> inline constexpr int kSystemOrder<UiSystem> = 50;
template <> inline constexpr int kSystemOrder<PhysicsSystem> = 60;
template <> inline constexpr int kSystemOrder<RoutineScheduler> = 70;
template <> inline constexpr int kSystemOrder<AnimationSystem> = 80;
template <> inline constexpr int kSystemOrder<TweenManager> = 90;
template <> inline constexpr int kSystemOrder<Analytics> = 100;
template <> inline constexpr int kSystemOrder<RenderSystem> = 110;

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
