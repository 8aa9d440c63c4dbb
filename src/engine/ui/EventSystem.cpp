/*
 * Queues pointer reports and turns them into handler calls, keeping press, drag and hover state
 * per finger in m_pointers. Process drains the queue in order: a down or a move runs Locate to
 * refresh the raycast, then HandleEnterExit, then the press or drag events, while an up repeats
 * the move step only if the position changed. Execute picks the handler interface for an event
 * kind through WithHandlerOf, and Dispatch calls the matching components. Objects are remembered
 * between events as handles, because a handler may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

template <class I, class F> bool Dispatch(GameObject& go, const char* hook, F&& call) {
    // A snapshot by handle: handlers may add, remove or deactivate components as they run.
    std::vector<Handle<Component>> comps;
    comps.reserve(go.Components().size());
    for (auto& c : go.Components()) comps.emplace_back(c.get());
    bool any = false;
    for (auto& h : comps) {
        Component* c = h.Get();
        // Tested at each component's own turn, so one that an earlier handler removed or disabled
        // is skipped.
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<I*>(c)) {
            // Set before the call, so a handler that throws still counts as having handled the
            // event.
            any = true;
            Lifecycle::Call(*c, hook, [&] { call(*handler); });
        }
    }
    return any;
}

// Applies the same active, enabled and interface test as Dispatch but calls nothing, so looking
// for a handler has no side effects.
template <class I> bool Handles(const GameObject& go) {
    for (auto& c : go.Components())
        if (c->isActiveAndEnabled() && dynamic_cast<const I*>(c.get())) return true;
    return false;
}

// Walks up from a and returns the first object that is also b or an ancestor of b, which makes it
// the deepest one shared. An object counts as its own ancestor; null on either side, or separate
// trees, gives null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

} // namespace

EventSystem& EventSystem::Current() { return UiSystem::Get().Events(); }

namespace {

// An empty tag that passes an interface type as a function argument, so a generic lambda can
// recover it with decltype without needing a handler object.
template <class I> struct HandlerType {
    using type = I;
};

/// Calls `f(HandlerType<I>{}, hookName, call)` with the handler interface of `kind`, where
/// `call(handler, data)` delivers the event to one handler.
template <class F> auto WithHandlerOf(UiEventKind kind, F&& f) {
    // The return type is deduced, so f must return the same type for each interface. A new event
    // kind needs its own case here, or it would be delivered as Submit by the final return.
    switch (kind) {
    case UiEventKind::PointerEnter:
        return f(HandlerType<IPointerEnterHandler>{}, "OnPointerEnter",
                 [](IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); });
    case UiEventKind::PointerExit:
        return f(HandlerType<IPointerExitHandler>{}, "OnPointerExit",
                 [](IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); });
    case UiEventKind::PointerDown:
        return f(HandlerType<IPointerDownHandler>{}, "OnPointerDown",
                 [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
    case UiEventKind::PointerUp:
        return f(HandlerType<IPointerUpHandler>{}, "OnPointerUp",
                 [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
    case UiEventKind::PointerClick:
        return f(HandlerType<IPointerClickHandler>{}, "OnPointerClick",
                 [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
    case UiEventKind::InitializePotentialDrag:
        return f(HandlerType<IInitializePotentialDragHandler>{}, "OnInitializePotentialDrag",
                 [](IInitializePotentialDragHandler& h, PointerEventData& d) { h.OnInitializePotentialDrag(d); });
    case UiEventKind::BeginDrag:
        return f(HandlerType<IBeginDragHandler>{}, "OnBeginDrag",
                 [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
    case UiEventKind::Drag:
        return f(HandlerType<IDragHandler>{}, "OnDrag", [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
    case UiEventKind::EndDrag:
        return f(HandlerType<IEndDragHandler>{}, "OnEndDrag",
                 [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
    case UiEventKind::Submit:
        break;
    }
    return f(HandlerType<ISubmitHandler>{}, "OnSubmit", [](ISubmitHandler& h, PointerEventData& d) { h.OnSubmit(d); });
}

} // namespace

bool EventSystem::Execute(GameObject& target, UiEventKind kind, PointerEventData& d) {
    return WithHandlerOf(kind, [&](auto type, const char* hook, auto call) {
        using I = typename decltype(type)::type;
        return Dispatch<I>(target, hook, [&](I& h) { call(h, d); });
    });
}

bool EventSystem::CanHandle(const GameObject& go, UiEventKind kind) {
    return WithHandlerOf(kind, [&](auto type, const char*, auto) { return Handles<typename decltype(type)::type>(go); });
}

GameObject* EventSystem::GetEventHandler(GameObject* start, UiEventKind kind) {
    for (GameObject* g = start; g; g = g->parent())
        if (CanHandle(*g, kind)) return g;
    return nullptr;
}

// An object without a handler runs no code in Execute, so the hierarchy is unchanged when the walk
// steps on to its parent.
GameObject* EventSystem::ExecuteHierarchy(GameObject* start, UiEventKind kind, PointerEventData& data) {
    for (GameObject* g = start; g; g = g->parent())
        if (Execute(*g, kind, data)) return g;
    return nullptr;
}

// Runs at once, ahead of the queue, so the over-UI queries see the new position before Process
// does. Entries stay after a finger lifts.
void EventSystem::Report(int finger, Vec2 position) {
    m_lastByFinger[finger] = position;
    m_lastPosition = position;
}

void EventSystem::PointerDown(int finger, Vec2 position) {
    Report(finger, position);
    m_queue.push_back({Queued::Kind::Down, finger, position});
}

void EventSystem::PointerMove(int finger, Vec2 position) {
    Report(finger, position);
    m_queue.push_back({Queued::Kind::Move, finger, position});
}

void EventSystem::PointerUp(int finger, Vec2 position) {
    Report(finger, position);
    m_queue.push_back({Queued::Kind::Up, finger, position});
}

bool EventSystem::IsOverUi(Vec2 screen) const { return m_ui.ModalActive() || !m_ui.RaycastAll(screen).empty(); }

bool EventSystem::IsPointerOverGameObject() const {
    if (m_ui.ModalActive()) return true;
    // m_lastPosition is the latest report from whichever finger came last; before the first report
    // the answer is false.
    return m_lastPosition && IsOverUi(*m_lastPosition);
}

bool EventSystem::IsPointerOverGameObject(int finger) const {
    if (m_ui.ModalActive()) return true;
    auto it = m_lastByFinger.find(finger);
    return it != m_lastByFinger.end() && IsOverUi(it->second);
}

// Entries are created while Process runs, so a finger whose first event is still queued has none
// yet.
const PointerEventData* EventSystem::PointerData(int finger) const {
    auto it = m_pointers.find(finger);
    return it == m_pointers.end() ? nullptr : &it->second.data;
}

// Creates the entry on first use. A std::map keeps references to its elements valid when others
// are added, so callers may hold this one while handlers run.
EventSystem::Pointer& EventSystem::PointerFor(int finger) {
    Pointer& p = m_pointers[finger];
    p.data.pointerId = finger;
    return p;
}

void EventSystem::Process() {
    std::vector<Queued> queue;
    // Taking the queue first means input reported by a handler lands in the emptied m_queue and
    // waits for the next Process, instead of changing the vector being looped over.
    queue.swap(m_queue);
    for (const Queued& q : queue) {
        Pointer& p = PointerFor(q.finger);
        switch (q.kind) {
        case Queued::Kind::Down: ProcessDown(p, q.position); break;
        case Queued::Kind::Move: ProcessMove(p, q.position); break;
        case Queued::Kind::Up: ProcessUp(p, q.position); break;
        }
    }
}

void EventSystem::Locate(Pointer& p, Vec2 position) {
    PointerEventData& d = p.data;
    // A pointer seen for the first time has no earlier position to measure from, so its delta is
    // zero.
    d.delta = p.known ? position - d.position : Vec2{};
    d.position = position;
    p.known = true;
    std::vector<RaycastResult> hits = m_ui.RaycastAll(position);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    // A miss still records the point that was tested.
    if (hits.empty()) d.pointerCurrentRaycast.screenPosition = position;
}

void EventSystem::ProcessDown(Pointer& p, Vec2 position) {
    if (p.down) ProcessUp(p, p.data.position); // a lost release: finish that press first
    Locate(p, position);
    PointerEventData& d = p.data;
    // Locate measured the jump from where this pointer was last seen, which for a new touch is not
    // movement.
    d.delta = {};
    GameObject* hit = d.pointerCurrentRaycast.object();
    // Enter events go out before the press, so a handler sees the pointer arrive first.
    HandleEnterExit(d, hit);

    d.pressPosition = position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    GameObject* pressed = ExecuteHierarchy(hit, UiEventKind::PointerDown, d);
    // This only looks the click handler up. Remembering it as pressed lets ProcessUp match it on
    // release even though nothing took the down event.
    if (!pressed) pressed = GetEventHandler(hit, UiEventKind::PointerClick);
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    d.pointerDrag = GetEventHandler(hit, UiEventKind::Drag);
    // Must come after useDragThreshold is set to true above, or a handler's choice to turn it off
    // would be overwritten.
    if (GameObject* drag = d.pointerDrag.Get()) Execute(*drag, UiEventKind::InitializePotentialDrag, d);
    p.down = true;
}

void EventSystem::ProcessMove(Pointer& p, Vec2 position) {
    Locate(p, position);
    HandleEnterExit(p.data, p.data.pointerCurrentRaycast.object());
    if (p.down) ProcessDrag(p);
}

void EventSystem::ProcessDrag(Pointer& p) {
    PointerEventData& d = p.data;
    GameObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    if (!d.dragging) {
        Vec2 travel = d.position - d.pressPosition;
        // Squared lengths avoid a square root. With a threshold of 10, a travel of (6, 8) gives
        // 100 < 100, which is false, so the drag begins exactly at the threshold.
        if (d.useDragThreshold && travel.SqrLength() < m_dragThreshold * m_dragThreshold) return;
        Execute(*drag, UiEventKind::BeginDrag, d);
        d.dragging = true;
    }
    // The drag belongs to another object, so the pressed one is released early. Resetting
    // pointerPress makes this happen once per press and keeps ProcessUp from sending a second
    // release.
    if (GameObject* pressed = d.pointerPress.Get(); pressed && pressed != drag) {
        Execute(*pressed, UiEventKind::PointerUp, d);
        d.eligibleForClick = false;
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
    }
    // Read from the handle again, since the handlers above may have destroyed the object. The move
    // that begins a drag also delivers its first Drag.
    if (GameObject* g = d.pointerDrag.Get()) Execute(*g, UiEventKind::Drag, d);
}

void EventSystem::ProcessUp(Pointer& p, Vec2 position) {
    if (!p.down) {
        // A release without a press only updates position and hover.
        ProcessMove(p, position);
        return;
    }
    // The finger may lift somewhere the last move did not report: follow it there first.
    if (!p.known || !(position == p.data.position)) ProcessMove(p, position);
    PointerEventData& d = p.data;
    GameObject* hit = d.pointerCurrentRaycast.object();
    if (GameObject* pressed = d.pointerPress.Get()) {
        Execute(*pressed, UiEventKind::PointerUp, d);
        GameObject* clickHandler = GetEventHandler(hit, UiEventKind::PointerClick);
        // The click needs the nearest click handler under the release point to be the pressed
        // object itself. The handle is checked again because the PointerUp handler may have
        // destroyed it.
        if (d.eligibleForClick && pressed == clickHandler && d.pointerPress.Get()) Execute(*pressed, UiEventKind::PointerClick, d);
    }
    // Sent after the release and the click, and dragging is cleared only afterwards, so those
    // handlers can still tell that a drag was under way.
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging) Execute(*drag, UiEventKind::EndDrag, d);
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerDrag.Reset();
    p.down = false;
    // Sends exit to everything still hovered; a mouse gets its enter events again on its next
    // move.
    HandleEnterExit(d, nullptr);
}

void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* target) {
    GameObject* entered = d.pointerEnter.Get();
    // With no target, or when the entered object is gone, there is no path to compare. The hovered
    // list still knows the surviving ancestors, so they get their exit from it.
    if (!target || !entered) {
        std::vector<Handle<GameObject>> hovered;
        hovered.swap(d.hovered);
        for (auto& h : hovered)
            if (GameObject* g = h.Get()) Execute(*g, UiEventKind::PointerExit, d);
        d.pointerEnter.Reset();
        if (!target) return;
    }
    if (entered == target) return;
    // Moving from B to its sibling C under A finds A: B exits, C enters and A hears nothing. If
    // entered is null, common is null too, and the target's whole chain gets enter.
    GameObject* common = CommonRoot(entered, target);
    for (GameObject* g = entered; g && g != common; g = g->parent()) {
        Execute(*g, UiEventKind::PointerExit, d);
        std::erase_if(d.hovered, [g](const Handle<GameObject>& h) { return h.Get() == g; });
    }
    // Stored before the enter handlers run, so they already see the new object in the event data.
    d.pointerEnter = target;
    for (GameObject* g = target; g && g != common; g = g->parent()) {
        Execute(*g, UiEventKind::PointerEnter, d);
        d.hovered.emplace_back(g);
    }
}

} // namespace eng
