#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Gesture.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/PointerListener.h"

namespace eng {

class Component;

/// Touch input of the current engine: turns raw pointer events (from SDL or a script) into touch
/// gestures, feeds the UI the same pointer stream, and answers the per-frame queries.
///
/// Raw events are queued by Feed and take effect in the frame's input phase, so every callback of
/// one frame sees the same state. In that phase the events are handled in arrival order: each goes to
/// the pointer listeners, then a Down gives the gesture start and an Up the gesture up; after them,
/// held runs for every finger on the screen (so held also fires on the start frame, after start).
/// A finger changes contact at most once per frame: a second Down or Up of the same finger (a tap
/// shorter than a frame) and everything after it for that finger wait for the next frame, so every
/// touch is held for at least one frame.
///
/// Screen space is pixels with a bottom-left origin; whoever feeds converts (SDL's y is flipped once,
/// in SdlInputTranslator).
class Input : public EngineSystem {
public:
    /// Fingers tracked at once; events for higher indices are dropped.
    static constexpr int kMaxFingers = 10;

    /// The current engine's input, added on first use.
    static Input& Get();

    // --- Feeding (the app's SDL translator, the script player, tests) ---

    /// Queues a raw pointer event for the next input phase. Out-of-range fingers and non-finite
    /// positions are dropped with an error.
    void Feed(const PointerEvent& e);
    /// Queues a key press for the next input phase; it reads as pressed for that frame.
    void FeedKey(KeyCode key);
    /// Size in pixels of the screen pointer positions refer to (the renderer's output). Needed to flip
    /// SDL's y and to resolve fractions of the screen; the app sets it at start and on resize.
    void SetScreenSize(Vec2 pixels) { m_screenSize = pixels; }
    Vec2 ScreenSize() const { return m_screenSize; }

    // --- Gestures ---

    /// Registers handlers owned by `owner` (register at Awake). They run in the input phase, each
    /// contained (an exception is logged and the others still run), whatever the owner's enabled
    /// state; they stop once the owner is destroyed or marked for destruction, and are dropped then.
    /// Handlers added during the input phase first run in the next one.
    void AddGestureHandlers(Handle<Component> owner, GestureHandlers handlers);
    /// Removes every registration of `owner` (deregister at OnDestroy); effective at once.
    void RemoveGestureHandlers(const Component& owner);

    // --- Queries, valid from this frame's input phase to the next ---

    /// True while any finger (or mouse button left) is on the screen.
    bool AnyFingerDown() const;
    int FingerCount() const;
    /// The position of the latest pointer event of any finger, hover included (the over-UI test with
    /// no finger down uses it).
    Vec2 LastPointerPosition() const { return m_lastPosition; }
    /// Mouse button left held; on a touch screen, the first finger (finger 0).
    bool MouseButtonHeld() const { return m_fingers[0].down; }
    /// The latest position of finger 0 (the mouse, hover included).
    Vec2 MousePosition() const { return m_fingers[0].position; }
    /// The key was pressed this frame.
    bool GetKeyDown(KeyCode key) const;

    // --- UI hooks ---

    /// Subscribes `listener` to the raw pointer stream. Without an owner, the caller must remove it
    /// before it is destroyed; with one, it is dropped when the owner dies. Adding twice is one
    /// subscription.
    void AddPointerListener(PointerListener& listener, Handle<Component> owner = {});
    void RemovePointerListener(const PointerListener& listener);
    /// The UI's hit test: true when a screen point is over a UI element that takes pointer input.
    /// Pass an empty function to clear it (before the UI goes away).
    void SetOverUiTest(std::function<bool(Vec2)> test) { m_overUi = std::move(test); }
    /// Is the pointer (LastPointerPosition) over UI? False when no UI has set a test.
    bool IsPointerOverUi() const { return IsOverUi(m_lastPosition); }
    bool IsOverUi(Vec2 screenPosition) const;

    // --- Modal capture ---

    /// While a capture is held, pointer events go to the capturer only (the latest one when nested):
    /// no gestures and no listener events. A touch that began before the capture is suspended (no
    /// held) and resumes when it ends; if it lifted meanwhile, its up reaches the listeners and
    /// gesture handlers when the capture ends. A touch that began under the capture belongs to
    /// capturers until it lifts. Keys and the queries are not affected. With an owner, the capture
    /// ends when the owner dies.
    void BeginCapture(PointerListener& capturer, Handle<Component> owner = {});
    void EndCapture(const PointerListener& capturer);
    bool IsCaptured() const;

    void OnPhase(FramePhase phase) override;
    void OnComponentDestroyed(Component& c) override;

private:
    struct Finger {
        bool down = false;
        bool captured = false; // this touch began under a capture
        bool owesUp = false;   // lifted under a capture; listeners and handlers still get its up
        Vec2 position;
        Vec2 upPosition;
    };
    struct HandlerEntry {
        Handle<Component> owner;
        GestureHandlers handlers;
        bool removed = false;
    };
    struct ListenerEntry {
        PointerListener* listener = nullptr;
        Handle<Component> owner;
        bool removed = false;
    };
    using GestureSlot = std::function<void(const Gesture&)> GestureHandlers::*;

    void ProcessFrame();
    void Apply(const PointerEvent& e);
    void DeliverOwedUps();
    void ToListeners(const PointerEvent& e);
    void ToCapturer(const PointerEvent& e);
    void RunGesture(GestureSlot slot, const char* hook, const Gesture& g);
    const ListenerEntry* TopCapture() const;
    static bool Alive(const ListenerEntry& e);
    void Sweep();

    std::vector<PointerEvent> m_queue;
    uint32_t m_pendingKeys = 0;
    uint32_t m_keysDown = 0;
    std::array<Finger, kMaxFingers> m_fingers{};
    Vec2 m_lastPosition;
    Vec2 m_screenSize;
    std::vector<std::unique_ptr<HandlerEntry>> m_handlers;
    std::vector<ListenerEntry> m_listeners;
    std::vector<ListenerEntry> m_capture;
    std::function<bool(Vec2)> m_overUi;
    int m_delivering = 0;
};

} // namespace eng
