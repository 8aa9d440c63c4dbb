#pragma once
#include <functional>
#include <string>

// What the shared game state, the loader and the panel stack ask of the analytics catalogue: the
// first service's start-up and the events they send themselves. The catalogue component
// (FBLogManager) implements it; callers find it among the loaded scenes' components.
class AnalyticsCatalogue {
public:
    // The first analytics service is up.
    virtual bool FirstServiceReady() const = 0;
    // Starts the first service; `onReady` runs on the main thread once it is up.
    virtual void StartFirstService(std::function<void()> onReady) = 0;
    virtual void ActivateApp() = 0;
    // Asks for the link the app was installed from; the answer comes on the main thread.
    virtual void FetchDeferredAppLink(std::function<void(const std::string& link)> onLink) = 0;
    // The catalogue's "LaunchAppSuccess" (first service only) and the standard game-start event.
    virtual void SendLaunchAppSuccess() = 0;
    virtual void SendGameStart() = 0;
    // The catalogue's "Loading" and the standard level-start event with the level number.
    virtual void SendLoading() = 0;
    virtual void SendLevelStart(int level) = 0;

protected:
    ~AnalyticsCatalogue() = default;
};
