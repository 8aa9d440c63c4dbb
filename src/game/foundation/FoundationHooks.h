#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

// Where the foundation reaches services that other parts of the game provide: the panel
// stack's toasts and login reward panel, the scene controllers' panel templates and top-bar
// icons, the analytics catalogue, the first analytics service and the engine's standard events. Each provider sets its hooks when it starts; a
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
    // The catalogue's "Loading" (the loader on a first run) and the standard level-start event
    // with the level number (every scene change of the panel stack).
    std::function<void()> loadingEvent;
    std::function<void(int level)> levelStartEvent;

    // The panel templates of the running scene: the main menu's list while "Main" is active, the
    // level display's list in every other scene. The objects live at least for the call.
    std::function<std::vector<eng::GameObject*>()> mainMenuPanelList;
    std::function<std::vector<eng::GameObject*>()> levelPanelList;
    // The main menu's top-bar coin and diamond icons, where flying currency lands in "Main"; null
    // when the menu has none.
    std::function<eng::GameObject*()> mainMenuCoinIcon;
    std::function<eng::GameObject*()> mainMenuDiamondIcon;

    // The hooks of the process.
    static FoundationHooks& Get();
    // Empties every hook (tests).
    static void Reset();

    // Calls `hook` when it is set.
    template <class F, class... A>
    static void Call(const F& hook, A&&... args) {
        if (hook) hook(std::forward<A>(args)...);
    }
    // The answer of `hook`, or an empty answer (no list, no object) when it is not set.
    template <class F>
    static auto Ask(const F& hook) -> decltype(hook()) {
        return hook ? hook() : decltype(hook()){};
    }
};
