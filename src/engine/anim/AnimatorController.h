#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace eng {

class AnimationClip;

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    /// Value after a reset (a trigger always starts clear).
    bool defaultBool = false;
};

struct AnimatorState {
    std::string name;
    /// The clip played (null: none; time still runs as for a 1 s clip).
    const AnimationClip* clip = nullptr;
    bool loop = false;
    /// Multiplies the animator's speed in this state.
    float speed = 1;
};

/// A parameter test of a transition: a bool equal to `value`, or a trigger that is set.
struct AnimatorCondition {
    int parameter = -1;
    bool value = true;
};

/// An instant move to `to` (blend durations do not exist here). All conditions must hold, and the
/// state's normalised time must have reached `exitTime` when one is given. A trigger in the
/// conditions is consumed when the transition is taken.
struct AnimatorTransition {
    /// Source state, or -1 for any state (never re-entering the state already running).
    int from = -1;
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
};

/// A controller asset: parameters, the states of layer 0, their clips, the entry state and the
/// transitions. Shared and never changed once loaded; animators keep their own time and parameters.
class AnimatorController {
public:
    AnimatorController(std::vector<AnimatorParameter> parameters, std::vector<AnimatorState> states, int entry,
                       std::vector<AnimatorTransition> transitions);

    const std::vector<AnimatorParameter>& parameters() const { return m_parameters; }
    const std::vector<AnimatorState>& states() const { return m_states; }
    /// Index of the entry state.
    int entryState() const { return m_entry; }
    /// Any-state transitions first, then per-state ones, each group in file order.
    const std::vector<AnimatorTransition>& transitions() const { return m_transitions; }

    /// Index of the state or parameter of that name, or -1.
    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;
    /// True when some state plays a clip of that name (an override slot).
    bool UsesClip(const std::string& clipName) const;

    /// Reads a controller file (docs/anim-formats.md); clips load through Resources.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& doc, LoadContext& ctx);
    /// The Resources loader for "<path>.json".
    static std::shared_ptr<AnimatorController> Load(const std::string& path);

private:
    std::vector<AnimatorParameter> m_parameters;
    std::vector<AnimatorState> m_states;
    int m_entry;
    std::vector<AnimatorTransition> m_transitions;
};

} // namespace eng
