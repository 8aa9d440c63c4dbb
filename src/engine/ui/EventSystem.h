#pragma once
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEventHandlers.h"

namespace eng {

class GameObject;
class UiSystem;

/// Turns pointer input into UI events, one state machine per pointer (finger index; the mouse is
/// finger 0), the way the phone engine's touch input does:
/// - The press goes to the nearest object, from the topmost raycast target under the pointer
///   upward, that handles down (else the nearest that handles click); that object gets the release
///   wherever the pointer is then, and a click only when the release is over it again.
/// - Enter and exit go to the objects the pointer comes into or leaves (the hit object and its
///   ancestors, up to the ancestor shared with the previous hit). A lifted finger leaves
///   everything; a pointer moved with nothing pressed (the mouse) hovers.
/// - The nearest drag handler above the hit object is told at the press; once the pointer travels
///   the drag threshold it gets begin-drag and drag, and end-drag after the release. When a drag
///   begins on another object than the pressed one, the pressed one gets its release then and no
///   click (a button inside a scroll view).
/// Pointer calls are queued and run in order at the input phase of the next frame; the last known
/// pointer position is updated at once.
class EventSystem {
public:
    explicit EventSystem(UiSystem& ui) : m_ui(ui) {}
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// The current engine's event system.
    static EventSystem& Current();

    /// Pointer input in screen pixels with a bottom-left origin.
    void PointerDown(int finger, Vec2 position);
    void PointerMove(int finger, Vec2 position);
    void PointerUp(int finger, Vec2 position);
    /// Runs the queued pointer input now (the UI system does at the input phase).
    void Process();

    /// True when a raycast target lies under the last known position of any pointer (pressed or
    /// not, or lifted), or while a modal layer is up.
    bool IsPointerOverGameObject() const;
    /// The same at the last known position of one finger.
    bool IsPointerOverGameObject(int finger) const;
    /// True when a raycast target lies under a screen point, or while a modal layer is up (the
    /// input module's over-UI test).
    bool IsOverUi(Vec2 screen) const;
    /// The last position any pointer reported, or nullopt before the first.
    std::optional<Vec2> LastPointerPosition() const { return m_lastPosition; }
    /// The state of a finger's pointer, or null when it never reported.
    const PointerEventData* PointerData(int finger) const;

    /// Screen pixels a press must travel before a drag begins.
    float dragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(float pixels) { m_dragThreshold = pixels; }

    /// Sends `kind` to every active, enabled component of `target` that handles it, in component
    /// order (a throwing handler is logged and the rest still run). True when any handled it.
    static bool Execute(GameObject& target, UiEventKind kind, PointerEventData& data);
    /// Sends `kind` to the nearest object from `start` upward that handles it; that object, or null.
    static GameObject* ExecuteHierarchy(GameObject* start, UiEventKind kind, PointerEventData& data);
    /// The nearest object from `start` upward with a handler for `kind`, or null.
    static GameObject* GetEventHandler(GameObject* start, UiEventKind kind);
    static bool CanHandle(const GameObject& go, UiEventKind kind);

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
        bool known = false;
    };
    struct Queued {
        enum class Kind { Down, Move, Up } kind;
        int finger;
        Vec2 position;
    };

    Pointer& PointerFor(int finger);
    void Locate(Pointer& p, Vec2 position);
    void ProcessDown(Pointer& p, Vec2 position);
    void ProcessMove(Pointer& p, Vec2 position);
    void ProcessUp(Pointer& p, Vec2 position);
    void ProcessDrag(Pointer& p);
    void HandleEnterExit(PointerEventData& data, GameObject* target);
    void Report(int finger, Vec2 position);

    UiSystem& m_ui;
    std::map<int, Pointer> m_pointers;
    std::vector<Queued> m_queue;
    std::map<int, Vec2> m_lastByFinger;
    std::optional<Vec2> m_lastPosition;
    float m_dragThreshold = 10;
};

} // namespace eng
