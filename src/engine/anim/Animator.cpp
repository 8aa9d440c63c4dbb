/*
 * Runs a state machine over animation clips and writes the sampled values to scene objects.
 * Setting a controller copies it into m_controller and calls Reset, which picks the entry state
 * and sizes m_params to the controller's parameters. Evaluate then moves m_time on, fires the
 * events crossed, takes at most one transition and applies the pose, in that order. Calls such as
 * Play and SetBool only change m_state, m_time or m_params, and the next Evaluate shows the
 * result. Event receivers and component hooks can call back in here, so state is checked again
 * after them.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SpriteResolver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {
// A looping state crosses at most this many passes of its clip per frame when firing events; only a
// clip far shorter than a frame could ask for more, and its events would mean nothing.
constexpr int kMaxPassesPerFrame = 64;
} // namespace

std::string Animator::WarnKey(const std::string& what) const {
    // Per animator, so each character reports its own content slips once.
    return "animator:" + std::to_string(InstanceId()) + ":" + what;
}

Animator::Animator(const Animator& other)
    : Component(other), m_controllerPath(other.m_controllerPath), m_keepStateOnDisable(other.m_keepStateOnDisable),
      m_speed(other.m_speed), m_controller(other.m_controller) {
    // The controller has been copied but the run-time fields have not, so m_state and m_params
    // must be built from it before any use.
    Reset();
}

void Animator::Awake() {
    // A copied animator already carries its controller, possibly with changed override slots, so
    // loading from the path would throw those away.
    if (!m_controller && !m_controllerPath.empty()) SetController(m_controllerPath);
    // Registered even without a controller, as one may be set later; until then Evaluate returns
    // at once.
    AnimationSystem::Get().Add(*this);
}

void Animator::OnEnable() {
    // The reset waits for the next enable, so a disabled animator can still be asked for its last
    // state. Play or SetBool calls made while disabled are therefore lost here unless the keep
    // flag is set. SetController is different: its Reset clears m_resetOnEnable, so a Play that
    // follows it survives the enable.
    if (m_resetOnEnable) {
        m_resetOnEnable = false;
        Reset();
    }
}

void Animator::OnDisable() {
    if (!m_keepStateOnDisable) m_resetOnEnable = true;
}

void Animator::SetController(const std::string& path) {
    m_controllerPath = path;
    const AnimatorOverrideController* c = path.empty() ? nullptr : Resources::Load<AnimatorOverrideController>(path);
    if (c) {
        SetController(*c);
    } else {
        // The path is empty or gave no controller. The animator stops running anything, but
        // m_controllerPath keeps the requested path.
        m_controller.reset();
        Reset();
    }
}

void Animator::SetController(const AnimatorController* controller) {
    if (controller) {
        // Wrapped in an override controller with no replacements, so the rest of the class has
        // just one kind of controller to deal with.
        SetController(AnimatorOverrideController(controller));
    } else {
        m_controller.reset();
        Reset();
    }
}

void Animator::SetController(const AnimatorOverrideController& controller) {
    if (controller) m_controller = controller;
    else m_controller.reset();
    Reset();
}

const AnimatorOverrideController* Animator::runtimeController() const {
    return m_controller ? &*m_controller : nullptr;
}

// Puts the run-time state back to the start of the current controller. It must follow every change
// of m_controller, because m_state and m_params are indexes and values that fit one graph only.
// m_receivers is left alone, so event registrations outlive a change of controller.
void Animator::Reset() {
    // Clearing the bound clip makes the next ApplyPose look its objects up again, even if the same
    // clip plays. ApplyPose also uses it to notice a reset in the middle of its loop.
    m_boundClip = nullptr;
    m_bindings.clear();
    m_time = 0;
    m_resetOnEnable = false;
    if (!m_controller) {
        m_state = -1;
        m_params.clear();
        return;
    }
    const AnimatorController& graph = *m_controller->baseController();
    m_state = graph.entryState();
    // One slot per graph parameter in the same order, so an index from FindParameter fits both
    // lists. Triggers start unset.
    m_params.assign(graph.parameters().size(), false);
    for (size_t i = 0; i < m_params.size(); ++i)
        m_params[i] = graph.parameters()[i].type == AnimatorParameterType::Bool && graph.parameters()[i].defaultBool;
}

// Switches state without touching parameters or the pose. Events at time 0 of the new clip fire on
// the next evaluation with a positive step, since FireEvents includes its start time.
void Animator::Enter(int state) {
    m_state = state;
    m_time = 0;
}

void Animator::Play(const std::string& stateName) {
    if (!m_controller) {
        Log::Warn("Animator on '", gameObject().name(), "': Play(\"", stateName, "\") without a controller");
        return;
    }
    int s = m_controller->baseController()->FindState(stateName);
    if (s < 0) {
        Log::Warn("Animator on '", gameObject().name(), "': no state \"", stateName, "\"");
        return;
    }
    if (s != m_state) Enter(s);
}

// Returns an index valid for both m_params and the graph's parameters, or -1 when there is no
// controller, the name is unknown or the kind is wrong. Callers must test for -1 before indexing.
int Animator::ParameterIndex(const std::string& name, bool wantTrigger, const char* call) const {
    int i = m_controller ? m_controller->baseController()->FindParameter(name) : -1;
    if (i < 0) {
        Log::WarnOnce(WarnKey("param:" + name), "Animator on '", gameObject().name(), "': ", call, ": no parameter \"",
                      name, "\"");
        return -1;
    }
    bool isTrigger = m_controller->baseController()->parameters()[i].type == AnimatorParameterType::Trigger;
    if (isTrigger != wantTrigger) {
        Log::WarnOnce(WarnKey("paramtype:" + name), "Animator on '", gameObject().name(), "': ", call, ": \"", name,
                      "\" is a ", isTrigger ? "trigger" : "bool");
        return -1;
    }
    return i;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int i = ParameterIndex(name, false, "SetBool"); i >= 0) m_params[i] = value;
}

bool Animator::GetBool(const std::string& name) const {
    int i = ParameterIndex(name, false, "GetBool");
    return i >= 0 && m_params[i];
}

void Animator::SetTrigger(const std::string& name) {
    // Triggers share m_params with bools: true means set, and TakeTransition puts it back to
    // false.
    if (int i = ParameterIndex(name, true, "SetTrigger"); i >= 0) m_params[i] = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (int i = ParameterIndex(name, true, "ResetTrigger"); i >= 0) m_params[i] = false;
}

void Animator::SetSpeed(float s) {
    // An infinite speed would drive m_time to infinity, and fmod in ApplyPose would then give NaN
    // for a looping clip.
    if (!std::isfinite(s)) {
        Log::Error("Animator on '", gameObject().name(), "': speed must be finite");
        return;
    }
    m_speed = s;
}

const AnimationClip* Animator::currentClip() const {
    if (!m_controller || m_state < 0) return nullptr;
    return m_controller->ClipOf(m_controller->baseController()->states()[m_state]);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    // The key has no instance id, so this is reported once for all animators together.
    if (layerIndex != 0) Log::WarnOnce("animlayer", "Animator: only layer 0 exists; layer ", layerIndex, " reads it");
    AnimatorStateInfo info;
    if (!m_controller || m_state < 0) return info;
    const AnimatorState& st = m_controller->baseController()->states()[m_state];
    const AnimationClip* clip = m_controller->ClipOf(st);
    info.name = st.name;
    // Without a clip the length is 1, so normalized time equals seconds in the state: 0.4 s reads
    // as 0.4. TakeTransition compares exit times with this value.
    info.length = clip ? clip->length() : 1.0f;
    info.normalizedTime = static_cast<float>(m_time / info.length);
    info.loop = st.loop;
    return info;
}

void Animator::RegisterEvent(const std::string& functionName, Handle<Component> receiver, std::function<void()> fn) {
    Component* c = receiver.Get();
    if (!c || &c->gameObject() != &gameObject() || !fn) {
        Log::Error("Animator on '", gameObject().name(), "': event \"", functionName,
                   "\" needs a live receiver on the animator's own object and a function");
        return;
    }
    // Duplicates are kept: registering the same name twice gives two calls per event.
    m_receivers.push_back({functionName, receiver, std::move(fn)});
}

void Animator::UnregisterEvents(const Component& receiver) {
    std::erase_if(m_receivers, [&](const AnimationEventReceiver& r) { return r.receiver.Get() == &receiver; });
}

void Animator::Evaluate(float dt) {
    if (!m_controller || m_state < 0) return;
    const AnimatorState& st = m_controller->baseController()->states()[m_state];
    // Playing backwards is not a thing here: a negative speed holds the time.
    double step = std::max(0.0, static_cast<double>(dt) * m_speed * st.speed);
    // The old time is kept because events are picked from the span between it and the new m_time.
    // Receivers already see the advanced time.
    double from = m_time;
    m_time += step;
    if (const AnimationClip* clip = m_controller->ClipOf(st); clip && step > 0 && !clip->events().empty())
        FireEvents(*clip, from, m_time, st.loop);
    // A receiver may have replaced the controller, played a state or destroyed us.
    if (IsMarkedDestroyed() || !m_controller || m_state < 0) return;
    // Transitions come before the pose, so a state entered now is shown at time 0 in this same
    // frame instead of one more frame of the old one.
    TakeTransition();
    ApplyPose();
}

// Collects the events with from <= time < to, then calls their receivers. The half-open span makes
// neighbouring frames share no event: one at exactly `to` waits for the next call.
void Animator::FireEvents(const AnimationClip& clip, double from, double to, bool loop) {
    std::vector<const AnimationEvent*> due;
    double len = clip.length();
    if (!loop) {
        for (auto& e : clip.events())
            if (e.time >= from && e.time < to) due.push_back(&e);
    } else {
        // Each pass shifts the event times by one clip length. With a 1 s clip, from 0.9 and to
        // 2.1, passes 0 to 2 are tried; an event at 0.5 gives 0.5, 1.5 and 2.5, and only 1.5 is
        // due.
        double first = std::floor(from / len);
        double last = std::min(std::floor(to / len), first + kMaxPassesPerFrame);
        for (double pass = first; pass <= last; ++pass)
            for (auto& e : clip.events()) {
                double t = pass * len + e.time;
                if (t >= from && t < to) due.push_back(&e);
            }
    }
    if (due.empty()) return;
    // Receivers may register, unregister or destroy while we call them.
    std::vector<AnimationEventReceiver> receivers = m_receivers;
    for (const AnimationEvent* e : due) {
        bool delivered = false;
        for (auto& r : receivers) {
            if (r.functionName != e->functionName) continue;
            Component* c = r.receiver.Get();
            // An earlier receiver in this loop may have destroyed this one, so the check is made
            // just before each call.
            if (!c || c->IsMarkedDestroyed()) continue;
            delivered = true;
            Lifecycle::Call(*c, e->functionName.c_str(), r.fn);
        }
        if (!delivered)
            Log::WarnOnce(WarnKey("event:" + clip.name() + ":" + e->functionName), "animation event \"", e->functionName,
                          "\" of clip \"", clip.name(), "\" on '", gameObject().name(), "' has no receiver");
    }
    std::erase_if(m_receivers, [](const AnimationEventReceiver& r) { return !r.receiver; });
}

// Takes the first transition in graph order that fits, and no other this frame.
bool Animator::TakeTransition() {
    const AnimatorController& graph = *m_controller->baseController();
    float normalized = GetCurrentAnimatorStateInfo().normalizedTime;
    for (const AnimatorTransition& t : graph.transitions()) {
        // A transition with a source needs that state to be current. One from any state is skipped
        // when it leads to the current state, which it would otherwise keep restarting.
        if (t.from >= 0 ? t.from != m_state : t.to == m_state) continue;
        // Normalized time grows past 1 on looping states, so an exit time of 1.5 is reached
        // halfway through the second pass.
        if (t.exitTime && normalized < *t.exitTime) continue;
        bool hold = true;
        for (const AnimatorCondition& c : t.conditions) hold = hold && m_params[c.parameter] == c.value;
        if (!hold) continue;
        // Only the triggers this transition tested are consumed; others stay set for later.
        for (const AnimatorCondition& c : t.conditions)
            if (graph.parameters()[c.parameter].type == AnimatorParameterType::Trigger) m_params[c.parameter] = false;
        Enter(t.to);
        return true;
    }
    return false;
}

void Animator::Bind(const AnimationClip* clip) {
    m_boundClip = clip;
    m_bindings.clear();
    if (!clip) return;
    for (const ClipCurve& curve : clip->curves()) {
        GameObject* go = curve.path.empty() ? &gameObject() : gameObject().Find(curve.path);
        if (!go)
            Log::WarnOnce(WarnKey("bind:" + clip->name() + ":" + curve.path), "clip \"", clip->name(), "\" on '",
                          gameObject().name(), "': no object \"", curve.path, "\"");
        // A missing object still gets an empty entry, because ApplyPose pairs m_bindings[i] with
        // curve i.
        m_bindings.emplace_back(go);
    }
}

void Animator::ApplyPose() {
    const AnimatorState& st = m_controller->baseController()->states()[m_state];
    const AnimationClip* clip = m_controller->ClipOf(st);
    // Objects are looked up only when the clip changes. A child added later under a path that was
    // missing is not found until the next bind.
    if (clip != m_boundClip) Bind(clip);
    if (!clip) return;
    double len = clip->length();
    // At 5 s into a 2 s clip, a looping state samples at 1 s and any other stays at 2 s, holding
    // the last pose.
    float t = static_cast<float>(st.loop ? std::fmod(m_time, len) : std::min(m_time, len));
    const auto& curves = clip->curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        GameObject* go = m_bindings[i].Get();
        if (!go) continue;
        const ClipCurve& curve = curves[i];
        Transform& tr = go->transform();
        float v[4] = {};
        switch (curve.property) {
        case ClipProperty::Position:
        case ClipProperty::Scale: {
            curve.SampleNumbers(t, v);
            bool pos = curve.property == ClipProperty::Position;
            Vec3 cur = pos ? tr.localPosition() : tr.localScale();
            // Two-number curves keep the current z, so depth set elsewhere is not overwritten.
            Vec3 out{v[0], v[1], curve.dims == 3 ? v[2] : cur.z};
            if (pos) tr.SetLocalPosition(out);
            else tr.SetLocalScale(out);
            break;
        }
        case ClipProperty::Rotation: {
            curve.SampleNumbers(t, v);
            Vec3 e = tr.localEulerAngles();
            e.z = v[0];
            tr.SetLocalEulerAngles(e);
            break;
        }
        case ClipProperty::Active: {
            bool on = curve.numbers[curve.HeldKey(t)] >= 0.5f;
            // Skips the call when nothing changes. A curve that switches off the animator's own
            // object also stops its evaluation, so the clip cannot switch it on again.
            if (go->activeSelf() == on) break;
            go->SetActive(on);
            // Activation runs other components' hooks; one may have replaced our controller.
            if (!m_controller || m_boundClip != clip) return;
            break;
        }
        case ClipProperty::Label: {
            const std::string& label = curve.texts[curve.HeldKey(t)];
            if (auto* r = go->GetComponent<SpriteResolver>(); r && r->GetLabel() != label)
                r->SetCategoryAndLabel(r->GetCategory(), label);
            break;
        }
        case ClipProperty::Sprite: {
            const std::string& path = curve.texts[curve.HeldKey(t)];
            // Compared by path first, so a held key does not set the same sprite every frame.
            if (auto* sr = go->GetComponent<SpriteRenderer>(); sr && sr->sprite.path() != path) sr->SetSprite(path);
            break;
        }
        case ClipProperty::Color:
            curve.SampleNumbers(t, v);
            if (auto* sr = go->GetComponent<SpriteRenderer>()) sr->color = {v[0], v[1], v[2], v[3]};
            break;
        }
    }
}

} // namespace eng
