#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Lifecycle.h"

namespace eng {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : m_previous(g_current) {
    g_current = this;
    Time::s_current = &m_time;
}

Engine::~Engine() {
    m_scenes.UnloadAll();
    // Last added first, each taken out of the list before it goes, so a module's destructor can
    // still reach the modules it was added after.
    while (!m_systems.empty()) {
        size_t last = 0;
        for (size_t i = 1; i < m_systemOrder.size(); ++i)
            if (m_systemOrder[i].second > m_systemOrder[last].second) last = i;
        auto going = std::move(m_systems[last]);
        m_systems.erase(m_systems.begin() + static_cast<std::ptrdiff_t>(last));
        m_systemOrder.erase(m_systemOrder.begin() + static_cast<std::ptrdiff_t>(last));
        going.reset();
    }
    g_current = m_previous;
    Time::s_current = m_previous ? &m_previous->m_time : nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::InsertSystem(std::unique_ptr<EngineSystem> s, int order) {
    size_t at = 0;
    while (at < m_systemOrder.size() && m_systemOrder[at].first <= order) ++at;
    m_systems.insert(m_systems.begin() + static_cast<std::ptrdiff_t>(at), std::move(s));
    m_systemOrder.insert(m_systemOrder.begin() + static_cast<std::ptrdiff_t>(at), {order, ++m_systemsAdded});
    // Made by a module during its own phase: those after it in the order still get this phase,
    // and the one running is not run again.
    if (m_inPhase && at <= m_phaseIndex) ++m_phaseIndex;
}

void Engine::Phase(FramePhase p) {
    bool outer = m_inPhase;
    size_t saved = m_phaseIndex;
    m_inPhase = true;
    for (m_phaseIndex = 0; m_phaseIndex < m_systems.size(); ++m_phaseIndex) m_systems[m_phaseIndex]->OnPhase(p);
    m_inPhase = outer;
    m_phaseIndex = saved;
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

namespace {

// Depth first, node before children, components in order: the order of every frame hook.
void CollectHooked(const GameObject& g, uint8_t noHookBit, std::vector<Component*>& out) {
    if (g.IsDestroyed() || !g.activeSelf()) return;
    for (auto& c : g.Components())
        if (c->enabled() && !c->IsDestroyed() && Lifecycle::Started(*c) && !Lifecycle::LacksHook(*c, noHookBit))
            out.push_back(c.get());
    for (auto& ch : Lifecycle::ChildrenOf(g)) CollectHooked(*ch, noHookBit, out);
}

} // namespace

void Engine::RebuildHookList(HookListState& state, uint8_t noHookBit) const {
    state.items.clear();
    state.version = GameObject::StructureVersion();
    Scene* scenes[2] = {m_scenes.ActiveScene(), &m_scenes.Persistent()};
    for (Scene* s : scenes)
        if (s)
            for (auto& root : Lifecycle::RootsOf(*s)) CollectHooked(*root, noHookBit, state.items);
}

void Engine::RunHook(HookList list) {
    static constexpr uint8_t bits[kHookLists] = {Lifecycle::kNoUpdate, Lifecycle::kNoFixedUpdate, Lifecycle::kNoLateUpdate};
    static constexpr const char* names[kHookLists] = {"Update", "FixedUpdate", "LateUpdate"};
    HookListState& state = m_hooks[list];
    if (state.version != GameObject::StructureVersion()) RebuildHookList(state, bits[list]);
    // The pass walks its own copy of the list: hooks may create, destroy, enable or disable, which
    // only moves the version on (pointers stay valid: destruction waits for the flush).
    std::vector<Component*> items = std::move(state.items);
    state.items.clear();
    uint64_t version = state.version;
    bool lacking = false;
    for (Component* c : items) {
        // Every change that could take a component out moves the version on, so while it stands
        // the list needs no checking.
        if (GameObject::StructureVersion() != version &&
            (!Lifecycle::ActiveAndEnabled(*c) || !Lifecycle::IsLive(c->gameObject())))
            continue;
        switch (list) {
        case kUpdateList: Lifecycle::Call(*c, names[list], [&] { Lifecycle::Update(*c); }); break;
        case kFixedUpdateList: Lifecycle::Call(*c, names[list], [&] { Lifecycle::FixedUpdate(*c); }); break;
        default: Lifecycle::Call(*c, names[list], [&] { Lifecycle::LateUpdate(*c); }); break;
        }
        lacking = lacking || Lifecycle::LacksHook(*c, bits[list]);
    }
    if (state.version != version || !state.items.empty()) return; // rebuilt meanwhile: that list stands
    if (GameObject::StructureVersion() != version) return;        // stale: the next pass rebuilds
    if (lacking) std::erase_if(items, [&](Component* c) { return Lifecycle::LacksHook(*c, bits[list]); });
    state.items = std::move(items);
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
    float dt = std::min(realDt, Time::maximumDeltaTime) * t.timeScale;
    t.deltaTime = dt;
    t.time += dt;
    t.inFrame = true;

    m_queue.Drain();
    Phase(FramePhase::Input);
    RunPendingStarts();
    RunHook(kUpdateList);

    t.fixedAccumulator += dt;
    // A small tolerance so 1/60 s frames give the expected step count despite float rounding.
    while (t.fixedAccumulator >= Time::fixedDeltaTime - 1e-6) {
        t.fixedAccumulator -= Time::fixedDeltaTime;
        t.inFixedStep = true;
        RunPendingStarts();
        RunHook(kFixedUpdateList);
        Phase(FramePhase::FixedStep);
        Phase(FramePhase::AfterFixedStep);
        t.inFixedStep = false;
    }

    Phase(FramePhase::Routines);
    Phase(FramePhase::Invokes);
    Phase(FramePhase::Tweens);
    Phase(FramePhase::Animate);
    RunPendingStarts();
    RunHook(kLateUpdateList);
    Phase(FramePhase::PostLateUpdate);
    Phase(FramePhase::EndOfFrame);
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
