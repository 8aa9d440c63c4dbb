#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/Component.h"

namespace eng {

class AnimationClip;
class AnimatorController;
class GameObject;

/// Layer 0's current state as an animator reports it.
struct AnimatorStateInfo {
    /// The state's name ("" when the animator runs no controller).
    std::string name;
    /// Time in the state over the clip's length: keeps growing past 1 on looping clips (1.5 is half
    /// way through the second pass) and past the end on non-looping ones.
    float normalizedTime = 0;
    /// Seconds of the clip (1 when the state has none).
    float length = 0;
    bool loop = false;
    bool IsName(const std::string& stateName) const { return !name.empty() && name == stateName; }
};

/// A function an animation event calls: registered by a component of the animator's object.
struct AnimationEventReceiver {
    std::string functionName;
    Handle<Component> receiver;
    std::function<void()> fn;
};

/// Plays a controller on its object: the state machine of layer 0, its parameters, and the clip of
/// the current state applied to the objects below. Evaluated once a frame on game time, after
/// tweens and before LateUpdate, by AnimationSystem; a disabled animator (or one on an inactive
/// object) is not evaluated: its time, pose and state hold.
///
/// Transitions are instant. Play, SetController and parameter changes take effect at once; the
/// next evaluation advances the state that is current then.
class Animator : public Component {
public:
    Animator() = default;
    /// Copies the settings (controller path, the controller in use with its slots, speed, the keep
    /// flag); the copy starts in the entry state with default parameters and no event receivers.
    Animator(const Animator& other);

    /// Path of the controller named in content (a controller or an override file).
    const std::string& controllerPath() const { return m_controllerPath; }
    /// Loads and runs the controller or override file at `path` (see SetController below).
    void SetController(const std::string& path);
    /// Runs `controller` (an asset the cache keeps; null runs nothing) with no overrides.
    void SetController(const AnimatorController* controller);
    /// Runs a copy of `controller`. Any replacement, the same one included, resets to the entry
    /// state at time 0 with default parameters; a Play after it wins.
    void SetController(const AnimatorOverrideController& controller);
    /// The controller running with its slots, or null.
    const AnimatorOverrideController* runtimeController() const;

    /// Switches to `stateName` at time 0 at once; the state already running is not restarted. An
    /// unknown state is logged and changes nothing.
    void Play(const std::string& stateName);

    void SetBool(const std::string& name, bool value);
    /// False for an unknown parameter.
    bool GetBool(const std::string& name) const;
    /// Sets a trigger; it stays set until a transition consumes it or ResetTrigger.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    /// Multiplies the passing of state time (and so of events) for this animator; 1 by default.
    float speed() const { return m_speed; }
    void SetSpeed(float s);

    /// When set, disabling keeps the state, time and parameters for the next enable; when clear
    /// (the default) the animator starts again from the entry state with default parameters.
    bool keepAnimatorStateOnDisable() const { return m_keepStateOnDisable; }
    void SetKeepAnimatorStateOnDisable(bool on) { m_keepStateOnDisable = on; }

    /// Layer 0 only; another layer index is logged and answered with layer 0.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex = 0) const;
    /// The clip the current state plays (after overrides), or null.
    const AnimationClip* currentClip() const;

    /// Calls `fn` for every event named `functionName` of the clips played. `receiver` must be a
    /// component of this animator's object; the call is contained (an exception is logged, the
    /// frame goes on) and dropped once the receiver is destroyed.
    void RegisterEvent(const std::string& functionName, Handle<Component> receiver, std::function<void()> fn);
    /// Drops every registration of `receiver`.
    void UnregisterEvents(const Component& receiver);

    /// Advances the current state by `dt` seconds of game time: events crossed, then transitions,
    /// then the pose of the state current at the end. AnimationSystem calls it.
    void Evaluate(float dt);

private:
    friend void RegisterAnimTypes();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Reset();
    void Enter(int state);
    int ParameterIndex(const std::string& name, bool wantTrigger, const char* call) const;
    void FireEvents(const AnimationClip& clip, double from, double to, bool loop);
    bool TakeTransition();
    void ApplyPose();
    void Bind(const AnimationClip* clip);
    std::string WarnKey(const std::string& what) const;

    std::string m_controllerPath;
    bool m_keepStateOnDisable = false;
    float m_speed = 1;

    // Run-time state, never copied (see the copy constructor).
    std::optional<AnimatorOverrideController> m_controller;
    int m_state = -1;
    double m_time = 0; // seconds in the current state, after all speeds
    std::vector<bool> m_params;
    bool m_resetOnEnable = false;
    std::vector<AnimationEventReceiver> m_receivers;
    const AnimationClip* m_boundClip = nullptr;
    std::vector<Handle<GameObject>> m_bindings; // per curve of m_boundClip
};

} // namespace eng
