/*
 * Advances value animations once per frame and hands out small handles that control them. The
 * makers in Tweens fill a Data with two closures, readStart and apply, which share the start
 * value, and pass it to Add. In the Tweens phase OnPhase runs Step on the stored tweens; Step
 * reads the start value late, turns time into an eased fraction and calls apply, until Finish sets
 * the end value. A handle keeps an id that is looked up again on use. Killing only marks an entry,
 * and OnPhase erases marked entries after its loop.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
// Logs and swallows whatever a callback throws, so one failing tween does not stop the rest of the
// frame's loop. An empty function is skipped.
void Safe(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("tween ", what, " callback failed: ", e.what());
    } catch (...) {
        Log::Error("tween ", what, " callback failed");
    }
}
} // namespace

// Creates the system on first use, which is why queries that should not create it go through
// GetSystem instead.
TweenManager& TweenManager::Get() {
    Engine& eng = Engine::Current();
    if (auto* m = eng.GetSystem<TweenManager>()) return *m;
    return eng.AddSystem<TweenManager>();
}

// Ids only grow and new entries go at the back, which keeps the list sorted for Find. The handle
// is built before the move, since d is null afterwards.
Tween TweenManager::Add(std::unique_ptr<Data> d) {
    d->id = m_nextId++;
    d->createdFrame = Time::Current().inFrame ? Time::frameCount() : -1;
    Tween t(d->id);
    m_tweens.push_back(std::move(d));
    return t;
}

// Id 0 stands for no tween. A killed entry counts as not found even while it still sits in the
// list, so handles go dead at the moment of the kill.
TweenManager::Data* TweenManager::Find(uint64_t id) const {
    if (id == 0) return nullptr;
    // Tweens are appended in id order, so a binary search finds them.
    auto it = std::lower_bound(m_tweens.begin(), m_tweens.end(), id, [](auto& p, uint64_t v) { return p->id < v; });
    if (it == m_tweens.end() || (*it)->id != id || (*it)->killed) return nullptr;
    return it->get();
}

size_t TweenManager::Count() const {
    return std::count_if(m_tweens.begin(), m_tweens.end(), [](auto& p) { return !p->killed; });
}

// Applies the exact end value rather than wherever the last delta landed. A yoyo with an even loop
// count ends back at the start: 2 loops go 0 to 1 to 0, so 0 is applied, while 3 loops end at 1.
void TweenManager::Finish(Data& d) {
    if (d.loops > 0 && d.loopType == LoopType::Yoyo && (d.loops % 2) == 0)
        Safe([&] { d.apply(0.0f); }, "apply");
    else
        Safe([&] { d.apply(1.0f); }, "apply");
    d.complete = true;
    Safe(d.onUpdate, "update");
    // Marked before onComplete runs, so a handle used inside that callback already sees an
    // auto-killed tween as inactive.
    if (d.autoKill) d.killed = true;
    Safe(d.onComplete, "complete");
}

// With complete set, the tween jumps to its end and runs its update and complete callbacks;
// otherwise it stops where it is with no callback.
void TweenManager::Kill(Data& d, bool complete) {
    if (d.killed) return;
    if (complete && !d.complete) {
        // A tween killed during its delay has not read its start yet, and apply interpolates from
        // that value.
        if (!d.startRead) {
            d.startRead = true;
            Safe(d.readStart, "start");
        }
        d.autoKill = true;
        Finish(d);
    }
    d.killed = true;
}

void TweenManager::KillTarget(const Object& target, bool complete) {
    // Indexing instead of iterators matters here: completion callbacks may add tweens and make the
    // vector reallocate. The Data objects are held by pointer, so d stays valid.
    for (size_t i = 0; i < m_tweens.size(); ++i) {
        Data& d = *m_tweens[i];
        if (d.hasTarget && d.targetSlot == target.Slot() && d.targetGen == target.Generation()) Kill(d, complete);
    }
}

void TweenManager::Step(Data& d, float dt) {
    if (d.killed || d.complete || d.paused) return;
    // Checked before any callback, as the closures may hold raw pointers into the target. Slot and
    // generation together tell the target from a later object in the same slot.
    if (d.hasTarget) {
        const Object* target = Object::Resolve(d.targetSlot, d.targetGen);
        if (!target || target->IsMarkedDestroyed()) {
            d.killed = true; // the target is gone, or going at the flush: no callbacks from now on
            return;
        }
    }
    // A tween made during this frame's update starts at time zero; one made between frames has
    // the whole next frame to run.
    if (d.createdFrame != Time::frameCount()) d.time += dt;
    d.createdFrame = -1;
    if (d.time < d.delay) return;
    if (!d.playStarted) {
        d.playStarted = true;
        // The start is read once the delay has passed, so changes made to the value during the
        // delay are taken into account. After a restart startRead is still true and the old start
        // is kept.
        if (!d.startRead) {
            d.startRead = true;
            Safe(d.readStart, "start");
        }
        Safe(d.onPlay, "play");
        // The play callback may have killed this very tween.
        if (d.killed) return;
    }
    double local = d.time - d.delay;
    // A zero duration finishes at once and never reaches the divisions below.
    if (d.duration <= 0) {
        Finish(d);
        return;
    }
    double loopIndex = std::floor(local / d.duration);
    // A negative loop count never gets in here and repeats until killed. A count of 0 finishes on
    // the first step past the delay.
    if (d.loops >= 0 && loopIndex >= d.loops) {
        Finish(d);
        return;
    }
    // With delay 0.5, duration 2 and time 3, local is 2.5, loopIndex 1 and frac 0.25. For a yoyo,
    // loop 1 runs backward, so the ease is evaluated at 0.75.
    float frac = static_cast<float>((local - loopIndex * d.duration) / d.duration);
    bool backward = d.loopType == LoopType::Yoyo && (static_cast<int64_t>(loopIndex) % 2) == 1;
    float eased = Evaluate(d.ease, backward ? 1.0f - frac : frac);
    Safe([&] { d.apply(eased); }, "apply");
    Safe(d.onUpdate, "update");
}

void TweenManager::OnPhase(FramePhase p) {
    if (p != FramePhase::Tweens) return;
    float scaled = Time::deltaTime();
    float unscaled = Time::unscaledDeltaTime();
    // The size is taken up front, so tweens added by callbacks during this loop wait for the next
    // frame.
    size_t n = m_tweens.size();
    for (size_t i = 0; i < n && i < m_tweens.size(); ++i) {
        Data& d = *m_tweens[i];
        Step(d, d.unscaled ? unscaled : scaled);
    }
    // Erasing waits until the loop is over, so indices and references stay valid during it. The
    // remaining entries keep their id order, which Find needs.
    std::erase_if(m_tweens, [](auto& d) { return d->killed; });
}

// ---- Tween handle ---------------------------------------------------------------------------

namespace {
// Returns null without an engine, a manager or a live tween, which turns the handle methods below
// into no-ops. It does not create the manager.
TweenManager::Data* Live(uint64_t id) {
    if (!Engine::HasCurrent()) return nullptr;
    auto* m = Engine::Current().GetSystem<TweenManager>();
    return m ? m->Find(id) : nullptr;
}
} // namespace

Tween& Tween::SetEase(Ease e) {
    if (auto* d = Live(m_id)) d->ease = e;
    return *this;
}
Tween& Tween::SetDelay(float s) {
    if (auto* d = Live(m_id)) d->delay = s;
    return *this;
}
// The count is the total number of runs, not of extra repeats; a negative one loops without end.
Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto* d = Live(m_id)) {
        d->loops = count;
        d->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUnscaled(bool u) {
    if (auto* d = Live(m_id)) d->unscaled = u;
    return *this;
}
Tween& Tween::SetAutoKill(bool a) {
    if (auto* d = Live(m_id)) d->autoKill = a;
    return *this;
}
Tween& Tween::OnPlay(std::function<void()> fn) {
    if (auto* d = Live(m_id)) d->onPlay = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto* d = Live(m_id)) d->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* d = Live(m_id)) d->onComplete = std::move(fn);
    return *this;
}
void Tween::Kill(bool complete) {
    if (auto* d = Live(m_id)) TweenManager::Get().Kill(*d, complete);
}
// Also revives a completed tween, provided auto-kill was off and it is still in the list.
void Tween::Restart() {
    if (auto* d = Live(m_id)) {
        d->time = 0;
        d->createdFrame = Time::Current().inFrame ? Time::frameCount() : -1;
        d->complete = false;
        d->paused = false;
        // Start values were read once; replay from them, with OnPlay again after the delay.
        if (d->startRead) d->apply(0.0f);
        d->playStarted = false;
    }
}
// Goes back to the start like Restart, but stays paused until Play; the delay and OnPlay then run
// again.
void Tween::Rewind() {
    if (auto* d = Live(m_id)) {
        if (d->startRead) d->apply(0.0f);
        d->playStarted = false;
        d->time = 0;
        d->complete = false;
        d->paused = true;
    }
}
void Tween::Pause() {
    if (auto* d = Live(m_id)) d->paused = true;
}
// Only lifts the pause. A completed tween stays complete, and Step keeps skipping it until Restart
// or Rewind.
void Tween::Play() {
    if (auto* d = Live(m_id)) d->paused = false;
}
bool Tween::IsActive() const { return Live(m_id) != nullptr; }
// A tween still waiting out its delay counts as playing.
bool Tween::IsPlaying() const {
    auto* d = Live(m_id);
    return d && !d->paused && !d->complete;
}
bool Tween::IsComplete() const {
    auto* d = Live(m_id);
    return d && d->complete;
}

// ---- makers -----------------------------------------------------------------------------------

namespace {

template <class V> V LerpValue(V a, V b, float t) {
    if constexpr (std::is_same_v<V, float>)
        return a + (b - a) * t;
    else
        return V::Lerp(a, b, t);
}

template <class V>
Tween MakeTo(const Object* target, std::function<V()> get, std::function<void(V)> set, V end, float duration) {
    auto d = std::make_unique<TweenManager::Data>();
    if (target) {
        d->hasTarget = true;
        d->targetSlot = target->Slot();
        d->targetGen = target->Generation();
    }
    d->duration = duration;
    // Shared, because readStart writes the value that apply reads later.
    auto start = std::make_shared<V>();
    d->readStart = [start, get] { *start = get(); };
    d->apply = [start, set, end](float t) { set(LerpValue(*start, end, t)); };
    return TweenManager::Get().Add(std::move(d));
}

} // namespace

namespace Tweens {

Tween To(const Object* t, std::function<float()> g, std::function<void(float)> s, float e, float d) {
    return MakeTo<float>(t, std::move(g), std::move(s), e, d);
}
Tween To(const Object* t, std::function<Vec2()> g, std::function<void(Vec2)> s, Vec2 e, float d) {
    return MakeTo<Vec2>(t, std::move(g), std::move(s), e, d);
}
Tween To(const Object* t, std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 e, float d) {
    return MakeTo<Vec3>(t, std::move(g), std::move(s), e, d);
}
Tween To(const Object* t, std::function<Color()> g, std::function<void(Color)> s, Color e, float d) {
    return MakeTo<Color>(t, std::move(g), std::move(s), e, d);
}

Tween Move(GameObject& go, Vec3 end, float duration) {
    // The tween is bound to go, and Step checks that object before it runs the closures holding
    // this pointer.
    Transform* tr = &go.transform();
    return To(&go, std::function<Vec3()>([tr] { return tr->position(); }),
              std::function<void(Vec3)>([tr](Vec3 v) { tr->SetPosition(v); }), end, duration);
}

Tween MoveToObject(GameObject& go, const GameObject& target, float duration) {
    auto d = std::make_unique<TweenManager::Data>();
    d->hasTarget = true;
    d->targetSlot = go.Slot();
    d->targetGen = go.Generation();
    d->duration = duration;
    Transform* tr = &go.transform();
    Handle<GameObject> dest(&target);
    auto from = std::make_shared<Vec3>();
    auto to = std::make_shared<Vec3>();
    // The destination is sampled once, when the tween starts, so later movement of it is not
    // followed. If it is gone by then, both ends are equal and the object stays put.
    d->readStart = [tr, dest, from, to] {
        *from = tr->position();
        *to = dest ? dest->transform().position() : *from;
    };
    d->apply = [tr, from, to](float t) { tr->SetPosition(Vec3::Lerp(*from, *to, t)); };
    return TweenManager::Get().Add(std::move(d));
}

Tween LocalMove(GameObject& go, Vec3 end, float duration) {
    Transform* tr = &go.transform();
    return To(&go, std::function<Vec3()>([tr] { return tr->localPosition(); }),
              std::function<void(Vec3)>([tr](Vec3 v) { tr->SetLocalPosition(v); }), end, duration);
}

Tween LocalMoveX(GameObject& go, float end, float duration) {
    Transform* tr = &go.transform();
    return To(&go, std::function<float()>([tr] { return tr->localPosition().x; }),
              std::function<void(float)>([tr](float v) {
                  // The other axes are read afresh on each call, so LocalMoveX and LocalMoveY can
                  // run on one object together.
                  Vec3 p = tr->localPosition();
                  tr->SetLocalPosition({v, p.y, p.z});
              }),
              end, duration);
}

Tween LocalMoveY(GameObject& go, float end, float duration) {
    Transform* tr = &go.transform();
    return To(&go, std::function<float()>([tr] { return tr->localPosition().y; }),
              std::function<void(float)>([tr](float v) {
                  Vec3 p = tr->localPosition();
                  tr->SetLocalPosition({p.x, v, p.z});
              }),
              end, duration);
}

Tween Scale(GameObject& go, Vec3 end, float duration) {
    Transform* tr = &go.transform();
    return To(&go, std::function<Vec3()>([tr] { return tr->localScale(); }),
              std::function<void(Vec3)>([tr](Vec3 v) { tr->SetLocalScale(v); }), end, duration);
}

Tween Scale(GameObject& go, float end, float duration) { return Scale(go, Vec3{end, end, end}, duration); }

// Degrees are interpolated as plain numbers, not along the shortest arc: a start read as 350 with
// an end of 10 turns back through 180.
Tween LocalRotateZ(GameObject& go, float endDegrees, float duration) {
    Transform* tr = &go.transform();
    return To(&go, std::function<float()>([tr] { return tr->localEulerAngles().z; }),
              std::function<void(float)>([tr](float z) {
                  Vec3 e = tr->localEulerAngles();
                  tr->SetLocalEulerAngles({e.x, e.y, z});
              }),
              endDegrees, duration);
}

Tween Path(GameObject& go, std::vector<Vec3> waypoints, float duration) {
    auto d = std::make_unique<TweenManager::Data>();
    d->hasTarget = true;
    d->targetSlot = go.Slot();
    d->targetGen = go.Generation();
    d->duration = duration;
    Transform* tr = &go.transform();
    auto pts = std::make_shared<std::vector<Vec3>>();
    auto cum = std::make_shared<std::vector<float>>();
    d->readStart = [tr, pts, cum, wp = std::move(waypoints)] {
        pts->clear();
        pts->push_back(tr->position());
        pts->insert(pts->end(), wp.begin(), wp.end());
        cum->assign(1, 0.0f);
        // cum[i] is the path length up to point i; legs of 3 and 1 give 0, 3, 4.
        for (size_t i = 1; i < pts->size(); ++i) cum->push_back(cum->back() + Vec3::Distance((*pts)[i - 1], (*pts)[i]));
    };
    d->apply = [tr, pts, cum](float t) {
        if (pts->empty()) return;
        float total = cum->back();
        // Covers a path without length, including one with no waypoints, where point 1 used below
        // would not exist.
        if (total <= 0) {
            tr->SetPosition(pts->back());
            return;
        }
        // Distance rather than point index drives the position, so speed is even across legs of
        // different length. With cum 0, 3, 4 and t 0.875, dist is 3.5, the second leg is picked
        // and u is 0.5. The clamp keeps an overshooting ease on the path.
        float dist = std::clamp(t, 0.0f, 1.0f) * total;
        size_t i = 1;
        while (i + 1 < pts->size() && (*cum)[i] < dist) ++i;
        float seg = (*cum)[i] - (*cum)[i - 1];
        float u = seg > 0 ? (dist - (*cum)[i - 1]) / seg : 1.0f;
        tr->SetPosition(Vec3::Lerp((*pts)[i - 1], (*pts)[i], u));
    };
    return TweenManager::Get().Add(std::move(d));
}

void KillAll(const Object& target, bool complete) {
    if (!Engine::HasCurrent()) return;
    if (auto* m = Engine::Current().GetSystem<TweenManager>()) m->KillTarget(target, complete);
}

size_t Count() {
    if (!Engine::HasCurrent()) return 0;
    auto* m = Engine::Current().GetSystem<TweenManager>();
    return m ? m->Count() : 0;
}

} // namespace Tweens

} // namespace eng
