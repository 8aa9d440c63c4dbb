/*
 * Collects pointer events and key presses as they are fed and plays them out once per frame when
 * OnPhase reaches the input phase. ProcessFrame takes the queue, holds back events that would
 * change a finger's contact twice in one frame, and passes the rest to Apply, which updates the
 * finger's state and then routes the event to the top capturer or to listeners and gesture
 * handlers. Callbacks may add, remove, feed or capture while this runs, so removals only set flags
 * and Sweep erases the entries after delivery.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

// Listeners need not be components; an owned one is reported like any component callback.
template <class F> void Contain(Component* owner, F&& f) {
    if (owner) {
        Lifecycle::Call(*owner, "pointer listener", f);
        return;
    }
    // With no component to report against, the exception has to stop here. Otherwise the remaining
    // listeners would miss the event and ProcessFrame would never lower m_delivering, which would
    // keep Sweep from erasing anything again.
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("pointer listener failed: ", e.what());
    } catch (...) {
        Log::Error("pointer listener failed: unknown exception");
    }
}

// One bit per enumerator: Space is 1, Escape 2, F11 4. The 32-bit masks limit KeyCode to 32
// values.
uint32_t KeyBit(KeyCode key) { return 1u << static_cast<unsigned>(key); }

} // namespace

Input& Input::Get() {
    Engine& eng = Engine::Current();
    if (auto* s = eng.GetSystem<Input>()) return *s;
    return eng.AddSystem<Input>();
}

void Input::Feed(const PointerEvent& e) {
    // ProcessFrame and Apply index their arrays with this number unchecked, so the range has to be
    // settled before the event is queued.
    if (e.fingerIndex < 0 || e.fingerIndex >= kMaxFingers) {
        Log::Error("input: finger index ", e.fingerIndex, " out of range 0..", kMaxFingers - 1, "; event dropped");
        return;
    }
    // A NaN stored as a finger's position would come back through onHeld and the position queries
    // until another event replaced it.
    if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y)) {
        Log::Error("input: non-finite pointer position for finger ", e.fingerIndex, "; event dropped");
        return;
    }
    m_queue.push_back(e);
}

// Bits are merged, so two presses of one key before the input phase read as one.
void Input::FeedKey(KeyCode key) { m_pendingKeys |= KeyBit(key); }

bool Input::GetKeyDown(KeyCode key) const { return (m_keysDown & KeyBit(key)) != 0; }

bool Input::AnyFingerDown() const { return FingerCount() > 0; }

int Input::FingerCount() const {
    return static_cast<int>(std::count_if(m_fingers.begin(), m_fingers.end(), [](const Finger& f) { return f.down; }));
}

bool Input::IsOverUi(Vec2 screenPosition) const { return m_overUi && m_overUi(screenPosition); }

void Input::AddGestureHandlers(Handle<Component> owner, GestureHandlers handlers) {
    if (!owner) {
        Log::Error("input: gesture handlers need a live owner; not registered");
        return;
    }
    auto e = std::make_unique<HandlerEntry>();
    e->owner = owner;
    e->handlers = std::move(handlers);
    m_handlers.push_back(std::move(e));
}

void Input::RemoveGestureHandlers(const Component& owner) {
    // Marked only: the list may be mid-delivery; the sweep after the input phase frees them.
    for (auto& h : m_handlers)
        if (h->owner.Get() == &owner) h->removed = true;
}

void Input::AddPointerListener(PointerListener& listener, Handle<Component> owner) {
    for (auto& e : m_listeners)
        if (e.listener == &listener) {
            // An entry marked removed but not yet swept is revived in its old place, so removing
            // and re-adding within a callback neither loses nor doubles the subscription.
            e.removed = false;
            e.owner = owner;
            return;
        }
    m_listeners.push_back({&listener, owner, false});
}

// Only marks the entry: ToListeners walks the list by index up to a size read beforehand, and
// erasing here would shift entries under it.
void Input::RemovePointerListener(const PointerListener& listener) {
    for (auto& e : m_listeners)
        if (e.listener == &listener) e.removed = true;
}

// Unlike AddPointerListener, each call pushes another entry, while EndCapture marks all entries of
// the capturer. Begin, begin, end therefore leaves it holding nothing.
void Input::BeginCapture(PointerListener& capturer, Handle<Component> owner) {
    m_capture.push_back({&capturer, owner, false});
}

void Input::EndCapture(const PointerListener& capturer) {
    for (auto& e : m_capture)
        if (e.listener == &capturer) e.removed = true;
}

bool Input::Alive(const ListenerEntry& e) {
    if (e.removed) return false;
    // A handle that was never set means the caller manages the lifetime. One that was set but no
    // longer resolves means the owner is gone, so the two cases must be told apart before Get.
    if (!e.owner.WasSet()) return true;
    Component* o = e.owner.Get();
    return o && !o->IsDestroyed();
}

const Input::ListenerEntry* Input::TopCapture() const {
    // Searched from the newest entry back, so ending an inner capture returns control to the outer
    // one, and ending the outer one first leaves the inner in force.
    for (auto it = m_capture.rbegin(); it != m_capture.rend(); ++it)
        if (Alive(*it)) return &*it;
    return nullptr;
}

bool Input::IsCaptured() const { return TopCapture() != nullptr; }

void Input::OnComponentDestroyed(Component& c) {
    for (auto& h : m_handlers)
        if (h->owner.Get() == &c) h->removed = true;
    for (auto* list : {&m_listeners, &m_capture})
        for (auto& e : *list)
            if (e.owner.WasSet() && e.owner.Get() == &c) e.removed = true;
}

void Input::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) ProcessFrame();
}

void Input::ProcessFrame() {
    // The whole mask is replaced, so a press lasts one frame. A key fed from a callback lands in
    // m_pendingKeys and reads as down in the next frame.
    m_keysDown = m_pendingKeys;
    m_pendingKeys = 0;

    std::vector<PointerEvent> events;
    // Callbacks may call Feed, which would grow the vector being iterated, so the events are moved
    // out of m_queue first.
    events.swap(m_queue);
    std::vector<PointerEvent> later;
    std::array<bool, kMaxFingers> changed{};
    std::array<bool, kMaxFingers> waiting{};
    ++m_delivering;
    for (const PointerEvent& e : events) {
        int f = e.fingerIndex;
        const Finger& fs = m_fingers[f];
        // Only a real change counts as contact. With finger 0 up and Down, Move, Up, Down queued,
        // this frame applies Down and Move, the next applies Up, and the one after applies the
        // last Down.
        bool contact = (e.phase == PointerPhase::Down && !fs.down) || (e.phase == PointerPhase::Up && fs.down);
        // Keep each finger's events in order once one of them has to wait.
        if (waiting[f] || (contact && changed[f])) {
            waiting[f] = true;
            later.push_back(e);
            continue;
        }
        changed[f] = changed[f] || contact;
        Apply(e);
    }
    // Asked again after the events, since their callbacks may have begun or ended a capture. Owed
    // ups are also delivered here for a capture that ended with no event following it.
    if (!IsCaptured()) {
        DeliverOwedUps();
        for (int f = 0; f < kMaxFingers; ++f) {
            const Finger& fs = m_fingers[f];
            if (fs.down && !fs.captured) RunGesture(&GestureHandlers::onHeld, "touch held handler", {f, fs.position});
        }
    }
    --m_delivering;
    // Events fed by callbacks during the phase come after the ones that had to wait.
    later.insert(later.end(), m_queue.begin(), m_queue.end());
    m_queue = std::move(later);
    Sweep();
}

void Input::Apply(const PointerEvent& e) {
    // A capture may have ended inside the previous event's callbacks.
    if (!IsCaptured()) DeliverOwedUps();
    // Read after the owed ups, whose callbacks may begin a capture, and then kept for the whole
    // event: if a listener begins a capture on a Down, onStart still runs for that touch.
    const bool captured = IsCaptured();
    Finger& fs = m_fingers[e.fingerIndex];
    const Gesture g{e.fingerIndex, e.position};
    switch (e.phase) {
    case PointerPhase::Hover:
        m_lastPosition = e.position;
        // A mouse hover must not shift finger 0 while it is held by a touch; only m_lastPosition
        // follows.
        if (!fs.down) fs.position = e.position;
        captured ? ToCapturer(e) : ToListeners(e);
        return;
    case PointerPhase::Down:
        if (fs.down) { // a repeated down without its up: only a position change
            Apply({PointerPhase::Move, e.fingerIndex, e.position});
            return;
        }
        // State changes before any callback runs, so queries made inside one already see the new
        // contact and position.
        fs.down = true;
        fs.captured = captured;
        fs.position = m_lastPosition = e.position;
        if (captured) {
            ToCapturer(e);
            return;
        }
        ToListeners(e);
        RunGesture(&GestureHandlers::onStart, "touch start handler", g);
        return;
    case PointerPhase::Move:
        if (!fs.down) return;
        fs.position = m_lastPosition = e.position;
        // A touch begun under a capture stays with capturers even after that capture ends;
        // ToCapturer then drops its events when no capture is left.
        captured || fs.captured ? ToCapturer(e) : ToListeners(e);
        return;
    case PointerPhase::Up:
        if (!fs.down) return;
        fs.down = false;
        fs.position = m_lastPosition = e.position;
        if (fs.captured) {
            fs.captured = false;
            ToCapturer(e);
        } else if (captured) {
            // The capturer sees this Up now, the listeners and onUp later. The lift point is kept
            // apart from position, which a new touch or a hover may change before the capture
            // ends. A finger owes at most one up, because further touches under the capture are
            // marked captured.
            fs.owesUp = true;
            fs.upPosition = e.position;
            ToCapturer(e);
        } else {
            ToListeners(e);
            RunGesture(&GestureHandlers::onUp, "touch up handler", g);
        }
        return;
    }
}

void Input::DeliverOwedUps() {
    for (int f = 0; f < kMaxFingers; ++f) {
        Finger& fs = m_fingers[f];
        if (!fs.owesUp) continue;
        fs.owesUp = false;
        ToListeners({PointerPhase::Up, f, fs.upPosition});
        RunGesture(&GestureHandlers::onUp, "touch up handler", {f, fs.upPosition});
    }
}

void Input::ToListeners(const PointerEvent& e) {
    // Listeners added during delivery first hear the next event.
    const size_t n = m_listeners.size();
    for (size_t i = 0; i < n; ++i) {
        if (!Alive(m_listeners[i])) continue;
        // Copied out of the entry because the callback may add a listener and reallocate
        // m_listeners. Alive is checked just before each call, so a listener removed by an earlier
        // one is skipped.
        PointerListener* l = m_listeners[i].listener;
        Contain(m_listeners[i].owner.Get(), [&] { l->OnPointerEvent(e); });
    }
}

void Input::ToCapturer(const PointerEvent& e) {
    const ListenerEntry* top = TopCapture();
    if (!top) return; // a touch begun under a capture that has ended: nobody takes it
    PointerListener* l = top->listener;
    Contain(top->owner.Get(), [&] { l->OnPointerEvent(e); });
}

void Input::RunGesture(GestureSlot slot, const char* hook, const Gesture& g) {
    const size_t n = m_handlers.size();
    for (size_t i = 0; i < n; ++i) {
        HandlerEntry& h = *m_handlers[i]; // entries are heap-held, so adds during the call cannot move it
        if (h.removed) continue;
        Component* owner = h.owner.Get();
        if (!owner || owner->IsDestroyed()) {
            // Sweep tests only this flag for gesture handlers, not the owner, so a dead owner has
            // to be recorded here for its entry to be freed.
            h.removed = true;
            continue;
        }
        const auto& fn = h.handlers.*slot;
        if (fn) Lifecycle::Call(*owner, hook, [&] { fn(g); });
    }
}

void Input::Sweep() {
    // An input phase entered from a callback reaches this with the outer one still walking the
    // lists; the outer one does the erasing.
    if (m_delivering > 0) return;
    std::erase_if(m_handlers, [](const std::unique_ptr<HandlerEntry>& h) { return h->removed; });
    std::erase_if(m_listeners, [](const ListenerEntry& e) { return !Alive(e); });
    std::erase_if(m_capture, [](const ListenerEntry& e) { return !Alive(e); });
}

} // namespace eng
