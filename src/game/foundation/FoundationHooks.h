#pragma once
#include <functional>
#include <string>

// Where the shared game state reaches services that other parts of the game provide: the
// panel stack's toasts and login reward panel, the analytics catalogue, the first analytics
// service and the engine's standard events. Each provider sets its hooks when it starts; a
// hook left empty makes the call do nothing, so the game runs without that service. Main
// thread only.
struct FoundationHooks {
    // Shows `text` in the first toast (TipsPanel) or the second one (Tips2Panel).
    std::function<void(const std::string& text)> showTips;
    std::function<void(const std::string& text)> showTips2;
    // Pushes the login reward panel on the panel stack.
    std::function<void()> pushLoginRewardPanel;

    // The first analytics service. Without `isInitialized` the service counts as absent.
    struct FirstAnalytics {
        std::function<bool()> isInitialized;
        // Starts the service; `onInitialized` runs on the main thread once it is up.
        std::function<void(std::function<void()> onInitialized)> init;
        std::function<void()> activateApp;
        // Asks for the link the app was installed from; the answer comes on the main thread.
        std::function<void(std::function<void(const std::string& link)> onLink)> fetchDeferredAppLink;
    } firstAnalytics;

    // The catalogue's "LaunchAppSuccess" (first service only) and the standard game-start event.
    std::function<void()> launchAppSuccessEvent;
    std::function<void()> gameStartEvent;

    // The hooks of the process.
    static FoundationHooks& Get();
    // Empties every hook (tests).
    static void Reset();

    // Calls `hook` when it is set.
    template <class F, class... A>
    static void Call(const F& hook, A&&... args) {
        if (hook) hook(std::forward<A>(args)...);
    }
};
