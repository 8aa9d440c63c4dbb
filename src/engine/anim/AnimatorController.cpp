/*
 * Builds the immutable-looking graph an animator walks: parameters, states and transitions read
 * from JSON. FromJson reads them in that order because transitions name states and parameters, and
 * those names are turned into indexes on the spot. Bad content is reported through the load
 * context's Fail, and the code after such a call relies on it not returning. The constructor then
 * puts the transitions in the order in which they are to be tried.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <utility>

#include "engine/anim/AnimJson.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Resources.h"

namespace eng {

namespace {

// Stands for any state in a transition's "from"; it is stored as index -1.
constexpr const char* kAnyState = "*";

} // namespace

AnimatorController::AnimatorController(std::vector<AnimatorParameter> parameters, std::vector<AnimatorState> states,
                                       int entry, std::vector<AnimatorTransition> transitions)
    : m_parameters(std::move(parameters)), m_states(std::move(states)), m_entry(entry),
      m_transitions(std::move(transitions)) {
    // Transitions from any state go first, and each group keeps its own order. The animator takes
    // the first match, so A to B, * to C, B to C, * to D is tried as * to C, * to D, A to B, B to
    // C.
    std::stable_partition(m_transitions.begin(), m_transitions.end(),
                          [](const AnimatorTransition& t) { return t.from < 0; });
}

int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < m_parameters.size(); ++i)
        if (m_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Looks at the clips the states name themselves, before any override. States without a clip are
// passed over.
bool AnimatorController::UsesClip(const std::string& clipName) const {
    return std::any_of(m_states.begin(), m_states.end(),
                       [&](const AnimatorState& s) { return s.clip && s.clip->name() == clipName; });
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& doc, LoadContext& c) {
    animjson::ExpectObject(doc, {"parameters", "states", "entry", "transitions"}, c);

    std::vector<AnimatorParameter> params;
    animjson::ForEachItem(doc, "parameters", c, [&](const nlohmann::json& j) {
        animjson::ExpectObject(j, {"name", "type", "default"}, c);
        AnimatorParameter p;
        p.name = animjson::Read<std::string>(j, "name", c);
        auto type = animjson::Read<std::string>(j, "type", c);
        if (type == "bool") {
            p.type = AnimatorParameterType::Bool;
            p.defaultBool = animjson::ReadOr<bool>(j, "default", false, c);
        } else if (type == "trigger") {
            p.type = AnimatorParameterType::Trigger;
            if (j.contains("default")) c.Fail("a trigger has no default");
        } else {
            LoadContext::KeyScope k(c, "type");
            c.Fail("expected \"bool\" or \"trigger\"");
        }
        for (auto& q : params)
            if (q.name == p.name) c.Fail("duplicate parameter \"" + p.name + "\"");
        params.push_back(std::move(p));
    });

    std::vector<AnimatorState> states;
    animjson::ForEachItem(doc, "states", c, [&](const nlohmann::json& j) {
        animjson::ExpectObject(j, {"name", "clip", "loop", "speed"}, c);
        AnimatorState s;
        s.name = animjson::Read<std::string>(j, "name", c);
        // A state named "*" could not be told from the any-state mark in "from", and an empty name
        // would never match AnimatorStateInfo::IsName.
        if (s.name.empty() || s.name == kAnyState) c.Fail("bad state name \"" + s.name + "\"");
        for (auto& q : states)
            if (q.name == s.name) c.Fail("duplicate state \"" + s.name + "\"");
        auto clip = animjson::ReadOr<std::string>(j, "clip", "", c);
        // A state may have no clip. It still runs and can be left by transitions, with its length
        // counted as 1 s.
        if (!clip.empty()) s.clip = Resources::Load<AnimationClip>(clip); // a missing clip is logged there
        s.loop = animjson::ReadOr<bool>(j, "loop", false, c);
        // Multiplied by the animator's own speed. At 0 the state's time stands still, so an exit
        // time above 0 is not reached.
        s.speed = animjson::ReadOr<float>(j, "speed", 1.0f, c);
        states.push_back(std::move(s));
    });
    if (states.empty()) c.Fail("a controller needs at least one state");

    // Turns a state name into its index. It needs the full state list, so it is used only after
    // all states are read.
    auto stateIndex = [&](const std::string& name, const char* key) {
        for (size_t i = 0; i < states.size(); ++i)
            if (states[i].name == name) return static_cast<int>(i);
        LoadContext::KeyScope k(c, key);
        c.Fail("no state \"" + name + "\"");
    };

    // Without "entry" the first state is used; the check above makes sure there is one.
    int entry = doc.contains("entry") ? stateIndex(animjson::Read<std::string>(doc, "entry", c), "entry") : 0;

    std::vector<AnimatorTransition> transitions;
    animjson::ForEachItem(doc, "transitions", c, [&](const nlohmann::json& j) {
        animjson::ExpectObject(j, {"from", "to", "conditions", "exitTime"}, c);
        AnimatorTransition t;
        auto from = animjson::Read<std::string>(j, "from", c);
        t.from = from == kAnyState ? -1 : stateIndex(from, "from");
        // "*" fails here, because no state can bear that name.
        t.to = stateIndex(animjson::Read<std::string>(j, "to", c), "to");
        // Counted in clip lengths, not seconds: 0.5 on a 2 s clip is reached after 1 s of state
        // time.
        if (j.contains("exitTime")) t.exitTime = animjson::Read<float>(j, "exitTime", c);
        animjson::ForEachItem(j, "conditions", c, [&](const nlohmann::json& cj) {
            animjson::ExpectObject(cj, {"parameter", "value"}, c);
            auto name = animjson::Read<std::string>(cj, "parameter", c);
            AnimatorCondition cond;
            for (size_t i = 0; i < params.size(); ++i)
                if (params[i].name == name) cond.parameter = static_cast<int>(i);
            // Fail must not return here, since the next line uses the index.
            if (cond.parameter < 0) c.Fail("no parameter \"" + name + "\"");
            if (params[cond.parameter].type == AnimatorParameterType::Trigger) {
                if (cj.contains("value")) c.Fail("a trigger condition has no value");
            } else {
                // A bool condition without "value" asks for true.
                cond.value = animjson::ReadOr<bool>(cj, "value", true, c);
            }
            t.conditions.push_back(cond);
        });
        // Without either the transition would fire every frame.
        if (t.conditions.empty() && !t.exitTime) c.Fail("a transition needs conditions or an exit time");
        transitions.push_back(std::move(t));
    });

    // The constructor reorders transitions only, so the state and parameter indexes stored in them
    // stay valid.
    return std::make_shared<AnimatorController>(std::move(params), std::move(states), entry, std::move(transitions));
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    return animjson::LoadFile(path, &AnimatorController::FromJson);
}

} // namespace eng
