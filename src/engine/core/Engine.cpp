/*
 * Drives the frame: it advances time, then runs component hooks and module phases in a fixed order
 * that ends with destruction, scene requests and drawing. Each hook pass works on a list gathered
 * beforehand from the active and persistent scenes. Starts and destructions are queued and settled
 * at set points, so hooks can create and destroy objects during a pass. Engines nest, with the
 * newest one current until it is destroyed.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Lifecycle.h"

namespace eng {

namespace {
Engine* g_current = nullptr;
}

// The destructor puts the remembered engine back without checking, so nested engines must be
// destroyed in reverse order of creation.
Engine::Engine() : m_previous(g_current) { g_current = this; }

Engine::~Engine() {
    // Scenes go first, while the modules still exist and this engine is still the current one.
    m_scenes.UnloadAll();
    // Last added first, each taken out of the list before it goes, so a module's destructor can
    // still reach the modules it was added after.
    while (!m_systems.empty()) {
        auto last = std::move(m_systems.back());
        m_systems.pop_back();
        last.reset();
    }
    g_current = m_previous;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::Phase(FramePhase p) {
    // The size is read again on each round, so a module appended during a phase is reached in that
    // same phase.
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->OnPhase(p);
}

void Engine::ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& fn) const {
    Scene* scenes[2] = {m_scenes.ActiveScene(), &m_scenes.Persistent()};
    for (Scene* s : scenes) {
        if (!s) continue;
        for (GameObject* root : s->Roots()) {
            bool go = root->VisitDepthFirst(includeInactive, [&](const GameObject& g) {
                return fn(const_cast<GameObject&>(g));
            });
            // Stopping ends the whole search: the remaining roots and the persistent scene are
            // skipped too.
            if (!go) return;
        }
    }
}

std::vector<Component*> Engine::CollectActive(bool startedOnly) const {
    std::vector<Component*> out;
    ForEachObject(false, [&](GameObject& g) {
        for (auto& c : g.Components())
            if (c->enabled() && !c->IsDestroyed() && (!startedOnly || Lifecycle::Started(*c))) out.push_back(c.get());
        return true;
    });
    return out;
}

template <class F> void Engine::CallAll(bool startedOnly, F&& hook) {
    auto list = CollectActive(startedOnly);
    // Pointers stay valid through the pass: destruction only marks until the flush.
    for (Component* c : list) {
        // The list can be out of date by now, since an earlier hook in this pass may have disabled
        // or destroyed this component. One created during the pass is not in the list and waits
        // for the next pass.
        if (!c->isActiveAndEnabled() || !Lifecycle::IsLive(c->gameObject())) continue;
        hook(*c);
    }
}

void Engine::QueueStart(Component& c) { m_pendingStarts.emplace_back(&c); }

void Engine::RunPendingStarts() {
    // Starts may enable or create more components; those start in this same pass.
    for (size_t i = 0; i < m_pendingStarts.size(); ++i) {
        Component* c = m_pendingStarts[i].Get();
        // Entries skipped here are not kept for later; the clear below drops them.
        if (!c || Lifecycle::Started(*c) || !c->isActiveAndEnabled() || !Lifecycle::IsLive(c->gameObject())) continue;
        // Marked before the hook runs, so a second queue entry for the same component cannot start
        // it twice.
        Lifecycle::SetStarted(*c);
        Lifecycle::Call(*c, "Start", [&] { Lifecycle::Start(*c); });
    }
    m_pendingStarts.clear();
}

void Engine::Frame(float realDt) {
    Time::State& t = m_time;
    t.unscaledDeltaTime = realDt;
    t.unscaledTime += realDt;
    // The cap applies before the scale, and only to scaled time. With a cap of 0.1 and a scale of
    // 0.5, a 2 s stall gives dt = 0.05 while unscaled time grows by 2.
    float dt = std::min(realDt, Time::maximumDeltaTime) * t.timeScale;
    t.deltaTime = dt;
    t.time += dt;
    t.inFrame = true;

    m_queue.Drain();
    Phase(FramePhase::Input);
    // Must come before Update, because that pass takes only components already started.
    RunPendingStarts();
    CallAll(true, [](Component& c) { Lifecycle::Call(c, "Update", [&] { Lifecycle::Update(c); }); });

    // Time left over is carried on: with a step of 0.02, a first frame of 0.05 runs two steps and
    // keeps 0.01.
    t.fixedAccumulator += dt;
    // A small tolerance so 1/60 s frames give the expected step count despite float rounding.
    while (t.fixedAccumulator >= Time::fixedDeltaTime - 1e-6) {
        t.fixedAccumulator -= Time::fixedDeltaTime;
        t.inFixedStep = true;
        // Repeated in every step, so a component created in one step can start before the next
        // one's FixedUpdate.
        RunPendingStarts();
        CallAll(true, [](Component& c) { Lifecycle::Call(c, "FixedUpdate", [&] { Lifecycle::FixedUpdate(c); }); });
        Phase(FramePhase::FixedStep);
        Phase(FramePhase::AfterFixedStep);
        t.inFixedStep = false;
    }

    Phase(FramePhase::Routines);
    Phase(FramePhase::Invokes);
    Phase(FramePhase::Tweens);
    Phase(FramePhase::Animate);
    // Catches components queued by the phases above, so they start before LateUpdate.
    RunPendingStarts();
    CallAll(true, [](Component& c) { Lifecycle::Call(c, "LateUpdate", [&] { Lifecycle::LateUpdate(c); }); });
    Phase(FramePhase::PostLateUpdate);
    Phase(FramePhase::EndOfFrame);
    // Runs after the last hook pass, so no gathered list is still in use, and before Draw, so
    // drawing sees the scenes with removals done.
    Flush();
    m_scenes.ProcessRequests();
    Phase(FramePhase::Draw);
    t.inFrame = false;
    ++t.frameCount;
}

void Engine::QueueDestroy(GameObject& go) {
    // An object that belongs to no scene is not queued.
    if (Scene* s = go.scene()) s->m_pendingDestroy.emplace_back(&go);
}

void Engine::QueueDestroy(Component& c) {
    if (Scene* s = c.gameObject().scene()) s->m_pendingComponentDestroy.emplace_back(&c);
}

void Engine::Flush() {
    // OnDestroy may mark more objects; keep going until both scenes are clean.
    for (int guard = 0; guard < 64; ++guard) {
        // The limit of 64 rounds keeps hooks that go on marking objects from holding the frame
        // forever.
        bool any = false;
        if (Scene* s = m_scenes.ActiveScene()) any |= Lifecycle::FlushScene(*s);
        // Unlike ||, this form does not short-circuit, so the persistent scene is flushed in each
        // round whatever the active one reported.
        any |= Lifecycle::FlushScene(m_scenes.Persistent());
        if (!any) break;
    }
}

void Engine::SetFocus(bool focused) {
    // A repeated state is ignored, so the hooks run only on a real change.
    if (focused == m_focused) return;
    m_focused = focused;
    // Passing false also includes components whose Start has not run yet.
    CallAll(false, [focused](Component& c) {
        Lifecycle::Call(c, "OnApplicationFocus", [&] { Lifecycle::OnApplicationFocus(c, focused); });
    });
}

void Engine::SetPaused(bool paused) {
    if (paused == m_paused) return;
    m_paused = paused;
    CallAll(false, [paused](Component& c) {
        Lifecycle::Call(c, "OnApplicationPause", [&] { Lifecycle::OnApplicationPause(c, paused); });
    });
}

void Engine::Quit() {
    CallAll(false, [](Component& c) { Lifecycle::Call(c, "OnApplicationQuit", [&] { Lifecycle::OnApplicationQuit(c); }); });
}

void Engine::NotifyDeactivated(GameObject& go) {
    // Modules are told in list order, the reverse of the order in which the destructor removes
    // them.
    for (auto& s : m_systems) s->OnObjectDeactivated(go);
}
void Engine::NotifyDestroyed(GameObject& go) {
    for (auto& s : m_systems) s->OnObjectDestroyed(go);
}
void Engine::NotifyComponentDestroyed(Component& c) {
    for (auto& s : m_systems) s->OnComponentDestroyed(c);
}
void Engine::NotifySceneLoaded(Scene& sc) {
    for (auto& s : m_systems) s->OnSceneLoaded(sc);
}
void Engine::NotifySceneUnloading(Scene& sc) {
    for (auto& s : m_systems) s->OnSceneUnloading(sc);
}

} // namespace eng
