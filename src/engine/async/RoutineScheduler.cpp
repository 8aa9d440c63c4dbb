/*
 * Runs coroutines and delayed calls for components, driven by the engine's frame phases. Start
 * gives a coroutine an entry and runs it to its first wait; Resume then copies that wait into the
 * entry, and OnPhase resumes it in the phase that fits its kind. Stopping only marks an entry as
 * done, and Sweep later destroys the coroutine frame, because the routine may be on the call stack
 * when it is stopped. Delayed calls live in a list of their own and are marked dead in the same
 * way.
 */
#include "engine/async/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

// A Routine owns its coroutine frame until Release, so the frame held so far is destroyed before
// the other one is taken over, and the source is emptied to avoid a double destroy.
Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_h) m_h.destroy();
        m_h = o.m_h;
        o.m_h = {};
    }
    return *this;
}

Routine::~Routine() {
    if (m_h) m_h.destroy();
}

Routine::NestedAwaiter Routine::operator co_await() && { return NestedAwaiter{std::move(*this), {}}; }

// Starts the inner routine under the component of the routine now running. If it ends before its
// first wait, the result is true and the outer routine goes on without suspending.
bool Routine::NestedAwaiter::await_ready() {
    RoutineScheduler& s = RoutineScheduler::Get();
    Component* owner = s.m_current ? s.m_current->owner.Get() : nullptr;
    if (!owner) return true; // no running routine to own it: nothing to wait for
    started = s.Start(*owner, std::move(inner));
    return !s.IsRunning(started);
}

// Reached only when the inner routine is still running. The wait is written into the outer
// promise, where Resume reads it as soon as the outer coroutine has suspended.
void Routine::NestedAwaiter::await_suspend(Routine::Handle h) {
    RoutineWait& w = h.promise().wait;
    w = {};
    w.kind = RoutineWait::Kind::Routine;
    w.other = started;
}

// Start released these frames from their Routine objects, so they are destroyed here.
RoutineScheduler::~RoutineScheduler() {
    for (auto& e : m_entries)
        if (e->h) e->h.destroy();
}

// The scheduler is a system of the current engine, added on first use, so each engine has its own
// entries.
RoutineScheduler& RoutineScheduler::Get() {
    Engine& eng = Engine::Current();
    if (auto* s = eng.GetSystem<RoutineScheduler>()) return *s;
    return eng.AddSystem<RoutineScheduler>();
}

// Also finds entries that are done but not yet swept, which is why IsRunning tests done as well.
// The id of a swept routine gives null.
RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint64_t id) const {
    for (auto& e : m_entries)
        if (e->id == id) return e.get();
    return nullptr;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine r) {
    Routine::Handle h = r.Release();
    if (!h) return {};
    if (!owner.gameObject().activeInHierarchy() || owner.IsDestroyed()) {
        Log::Error("routine started on inactive object '", owner.gameObject().name(), "' (", owner.TypeName(),
                   "); it does not run");
        // Release has taken the frame out of r, so r's destructor no longer frees it.
        h.destroy();
        return {};
    }
    auto e = std::make_unique<Entry>();
    e->id = m_nextId++;
    e->h = h;
    e->owner = Handle<Component>(&owner);
    e->ownerObject = Handle<GameObject>(&owner.gameObject());
    Entry& ref = *e;
    // Listed before the first Resume, because the body may start nested routines or ask about
    // itself. Entries are held by pointer, so ref stays valid when the vector grows.
    m_entries.push_back(std::move(e));
    RoutineHandle handle{ref.id};
    Resume(ref);
    return handle;
}

// Runs the coroutine to its next wait, its end or an exception. Calls nest when a routine starts
// another, so the previous current entry is put back afterwards, and the depth count keeps Sweep
// from destroying frames that are still on the stack.
void RoutineScheduler::Resume(Entry& e) {
    if (e.done) return;
    Entry* prev = m_current;
    m_current = &e;
    e.running = true;
    ++m_depth;
    e.h.resume();
    --m_depth;
    e.running = false;
    m_current = prev;
    auto& p = e.h.promise();
    // An exception leaves the body through the promise, so it ends this one routine with a log
    // line and doesn't reach the frame loop. The owner may be gone by now, hence the "?" names.
    if (p.error) {
        std::exception_ptr err = p.error;
        p.error = nullptr;
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {
        }
        Component* owner = e.owner.Get();
        Log::Error("routine of ", owner ? owner->TypeName() : std::string("?"), " on '",
                   owner ? owner->gameObject().name() : std::string("?"), "' failed: ", what);
        Finish(e);
        return;
    }
    if (e.h.done()) {
        Finish(e);
        return;
    }
    // The frame and step in which the wait began keep it from being met in that same frame or
    // step.
    e.registeredFrame = Time::CurrentFrame();
    e.registeredStep = m_stepCount;
    e.kind = p.wait.kind;
    e.seconds = p.wait.seconds;
    e.frames = p.wait.frames;
    e.waitStart = e.kind == RoutineWait::Kind::RealSeconds ? Time::unscaledTime() : Time::time();
    NoteWait(e);
}

// Records the least that later phases must look at: the earliest due time on each clock, or a
// flag. A 0.5 second wait begun at 2.0 lowers m_nextDue to at most 2.5. Kinds without a due time
// or a phase of their own set m_everyFrame and so force a full pass. A wait not noted here could
// be passed over.
void RoutineScheduler::NoteWait(const Entry& e) {
    switch (e.kind) {
    case RoutineWait::Kind::Seconds: m_nextDue = std::min(m_nextDue, e.waitStart + e.seconds); break;
    case RoutineWait::Kind::RealSeconds: m_nextRealDue = std::min(m_nextRealDue, e.waitStart + e.seconds); break;
    case RoutineWait::Kind::FixedStep: m_anyStepWait = true; break;
    case RoutineWait::Kind::EndOfFrame: m_anyEndOfFrameWait = true; break;
    default: m_everyFrame = true; break;
    }
}

void RoutineScheduler::ResumeIfOwnerLives(Entry& e) {
    // Destruction asked for is the end of the routine, not the flush that frees the object.
    Component* owner = e.owner.Get();
    if (!owner || owner->IsMarkedDestroyed()) {
        Finish(e);
        return;
    }
    Resume(e);
}

// Decides the waits served by the Routines phase. The frame test makes a wait of 0 seconds last
// until the next frame, and the 1e-9 absorbs rounding in the time difference.
bool RoutineScheduler::Ready(const Entry& e, double now, double realNow, int64_t frame) const {
    switch (e.kind) {
    case RoutineWait::Kind::None:
        return frame > e.registeredFrame;
    case RoutineWait::Kind::Seconds:
        return frame > e.registeredFrame && now - e.waitStart >= e.seconds - 1e-9;
    case RoutineWait::Kind::RealSeconds:
        return frame > e.registeredFrame && realNow - e.waitStart >= e.seconds - 1e-9;
    case RoutineWait::Kind::Frames:
        // A wait of 3 frames begun in frame 10 is ready in frame 13.
        return frame >= e.registeredFrame + e.frames;
    case RoutineWait::Kind::Until: {
        const RoutineWait& w = e.h.promise().wait;
        return frame > e.registeredFrame && w.until && w.until();
    }
    case RoutineWait::Kind::Routine:
        // A routine already swept counts as ended. A nested routine stands after its parent in the
        // list, so when it ends during this pass the parent goes on in the next frame's pass.
        return !IsRunning(e.h.promise().wait.other);
    case RoutineWait::Kind::EndOfFrame:
    // These two are resumed from their own phases in OnPhase.
    case RoutineWait::Kind::FixedStep:
        return false;
    }
    return false;
}

void RoutineScheduler::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Routines) {
        // Time is read once: nothing a routine does moves game time within the pass.
        const double now = Time::time(), realNow = Time::unscaledTime();
        const int64_t frame = Time::frameCount();
        // Nothing can be due before the earliest end of a wait (with a margin far above rounding,
        // so the exact test below would refuse every one of them).
        constexpr double kMargin = 1e-6;
        if (!m_everyFrame && now < m_nextDue - kMargin && realNow < m_nextRealDue - kMargin) {
            Sweep();
            return;
        }
        // Reset before the loop, since the pass rebuilds these values: both the entries still
        // waiting and the routines that wait again after a resume note themselves anew. A reset
        // after the loop would lose them.
        m_everyFrame = false;
        m_nextDue = m_nextRealDue = std::numeric_limits<double>::infinity();
        // Routines started during the pass are appended beyond n. They have already run to their
        // first wait and are first checked in the next pass.
        size_t n = m_entries.size();
        for (size_t i = 0; i < n && i < m_entries.size(); ++i) {
            Entry& e = *m_entries[i];
            if (e.done || e.kind == RoutineWait::Kind::EndOfFrame || e.kind == RoutineWait::Kind::FixedStep) continue;
            bool ready = false;
            if (e.kind != RoutineWait::Kind::Until) {
                ready = Ready(e, now, realNow, frame);
            } else {
                // The condition is the caller's code, so a std::exception from it ends only this
                // routine and the pass goes on.
                try {
                    ready = Ready(e, now, realNow, frame);
                } catch (const std::exception& ex) {
                    Log::Error("routine wait condition failed: ", ex.what());
                    Finish(e);
                }
            }
            if (ready)
                ResumeIfOwnerLives(e);
            else if (!e.done)
                NoteWait(e);
        }
        Sweep();
    } else if (phase == FramePhase::AfterFixedStep) {
        // Counted before the test, so a wait registered at step 7 is met when the count becomes 8.
        ++m_stepCount;
        if (!m_anyStepWait) return;
        // Cleared before the loop, because a resumed routine that waits for another step sets it
        // again.
        m_anyStepWait = false;
        size_t n = m_entries.size();
        for (size_t i = 0; i < n && i < m_entries.size(); ++i) {
            Entry& e = *m_entries[i];
            if (e.done || e.kind != RoutineWait::Kind::FixedStep) continue;
            if (m_stepCount > e.registeredStep)
                ResumeIfOwnerLives(e);
            else
                m_anyStepWait = true;
        }
    } else if (phase == FramePhase::EndOfFrame) {
        if (!m_anyEndOfFrameWait) {
            Sweep();
            return;
        }
        // Cleared first for the same reason. There is no frame test here: a wait begun earlier in
        // this frame ends in this phase, while one begun during the pass has to wait for the next.
        m_anyEndOfFrameWait = false;
        size_t n = m_entries.size();
        for (size_t i = 0; i < n && i < m_entries.size(); ++i) {
            Entry& e = *m_entries[i];
            if (!e.done && e.kind == RoutineWait::Kind::EndOfFrame) ResumeIfOwnerLives(e);
        }
        Sweep();
    } else if (phase == FramePhase::Invokes) {
        double now = Time::time();
        int64_t frame = Time::frameCount();
        size_t n = m_invokes.size();
        for (size_t i = 0; i < n && i < m_invokes.size(); ++i) {
            InvokeEntry& inv = *m_invokes[i];
            // Even a delay of 0 runs in a later frame than the one that asked for it.
            if (inv.dead || frame <= inv.registeredFrame || now < inv.due - 1e-9) continue;
            // Marked before the call, so IsInvoking is already false inside the callback and a new
            // Invoke of the same name there is a separate timer.
            inv.dead = true;
            Component* owner = inv.owner.Get();
            if (!owner || owner->IsMarkedDestroyed()) continue;
            auto fn = std::move(inv.fn);
            Lifecycle::Call(*owner, "Invoke", fn);
        }
        std::erase_if(m_invokes, [](auto& p) { return p->dead; });
    }
}

// Destroys finished coroutine frames, but only while no routine is executing. Destroying a frame
// also runs the destructors of the locals it still holds.
void RoutineScheduler::Sweep() {
    if (m_depth > 0 || !m_anyDone) return;
    m_anyDone = false;
    std::erase_if(m_entries, [this](std::unique_ptr<Entry>& e) {
        if (!e->done) return false;
        if (e->running) {
            m_anyDone = true; // swept once it has returned
            return false;
        }
        if (e->h) e->h.destroy();
        return true;
    });
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (Entry* e = FindEntry(h.id)) Finish(*e);
}

// Marks matching entries and leaves the list itself alone, so it can be called while OnPhase is
// walking it.
void RoutineScheduler::StopWhere(const std::function<bool(const Entry&)>& pred) {
    for (auto& e : m_entries)
        if (!e->done && pred(*e)) Finish(*e);
}

// Entries whose owner no longer resolves are ended along with this owner's.
void RoutineScheduler::StopAll(const Component& owner) {
    uint64_t id = owner.InstanceId();
    StopWhere([id](const Entry& e) {
        Component* c = e.owner.Get();
        return !c || c->InstanceId() == id;
    });
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    Entry* e = FindEntry(h.id);
    return e && !e->done;
}

size_t RoutineScheduler::RunningCount() const {
    return std::count_if(m_entries.begin(), m_entries.end(), [](auto& e) { return !e->done; });
}

// Matches by object, so it ends the routines of every component on it. Delayed calls are left
// alone here, unlike in OnObjectDestroyed.
void RoutineScheduler::OnObjectDeactivated(GameObject& go) {
    StopWhere([&go](const Entry& e) { return e.ownerObject.Get() == &go || !e.ownerObject.Get(); });
}

void RoutineScheduler::OnObjectDestroyed(GameObject& go) {
    StopWhere([&go](const Entry& e) { return e.ownerObject.Get() == &go || !e.ownerObject.Get(); });
    for (auto& inv : m_invokes)
        if (inv->ownerObject.Get() == &go || !inv->ownerObject.Get()) inv->dead = true;
}

// Removes one component's work while other components on the same object keep theirs.
void RoutineScheduler::OnComponentDestroyed(Component& c) {
    StopWhere([&c](const Entry& e) { return e.owner.Get() == &c; });
    for (auto& inv : m_invokes)
        if (inv->owner.Get() == &c) inv->dead = true;
}

// Adds a timer without looking for one of the same name, so two calls with one name both run. A
// delay of 2 asked for at game time 5 is due at 7.
void RoutineScheduler::AddInvoke(Component& owner, const std::string& name, double delay, std::function<void()> fn) {
    auto inv = std::make_unique<InvokeEntry>();
    inv->owner = Handle<Component>(&owner);
    inv->ownerObject = Handle<GameObject>(&owner.gameObject());
    inv->name = name;
    inv->due = Time::time() + delay;
    inv->registeredFrame = Time::CurrentFrame();
    inv->fn = std::move(fn);
    m_invokes.push_back(std::move(inv));
}

// A null name cancels all of the owner's calls. They are only marked, so a callback may cancel
// others during the Invokes pass, which then skips them.
void RoutineScheduler::CancelInvoke(const Component& owner, const std::string* name) {
    for (auto& inv : m_invokes)
        if (inv->owner.Get() == &owner && (!name || inv->name == *name)) inv->dead = true;
}

bool RoutineScheduler::IsInvoking(const Component& owner, const std::string& name) const {
    for (auto& inv : m_invokes)
        if (!inv->dead && inv->owner.Get() == &owner && inv->name == name) return true;
    return false;
}

// The free functions act on the current engine's scheduler and create it if there is none yet,
// even for a mere query.
RoutineHandle StartRoutine(Component& owner, Routine r) { return RoutineScheduler::Get().Start(owner, std::move(r)); }
void StopRoutine(RoutineHandle h) { RoutineScheduler::Get().Stop(h); }
void StopAllRoutines(Component& owner) { RoutineScheduler::Get().StopAll(owner); }
bool IsRunning(RoutineHandle h) { return RoutineScheduler::Get().IsRunning(h); }

void Invoke(Component& owner, const std::string& name, double delay, std::function<void()> fn) {
    RoutineScheduler::Get().AddInvoke(owner, name, delay, std::move(fn));
}
void CancelInvoke(Component& owner, const std::string& name) { RoutineScheduler::Get().CancelInvoke(owner, &name); }
void CancelInvoke(Component& owner) { RoutineScheduler::Get().CancelInvoke(owner, nullptr); }
bool IsInvoking(const Component& owner, const std::string& name) {
    return RoutineScheduler::Get().IsInvoking(owner, name);
}

} // namespace eng
