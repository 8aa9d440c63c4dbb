#pragma once
// Stand-ins for the components the shared game state, the loader and the panel stack find among
// the loaded scenes: an analytics catalogue and a toast sink that write each call into `calls`.
#include "engine/core/Component.h"
#include "game/foundation/AnalyticsCatalogue.h"
#include "game/foundation/ToastSink.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class RecordingCatalogue : public eng::Component, public AnalyticsCatalogue {
public:
    std::vector<std::string>* calls = nullptr;
    // The first service is up from the start, or once `StartFirstService`'s `pendingInit` ran.
    bool ready = false;
    std::function<void()> pendingInit;
    std::string deferredLink = "https://example.com/from";

    bool FirstServiceReady() const override { return ready; }
    void StartFirstService(std::function<void()> onReady) override {
        Note("init");
        pendingInit = std::move(onReady);
    }
    void ActivateApp() override { Note("activate"); }
    void FetchDeferredAppLink(std::function<void(const std::string&)> onLink) override {
        Note("applink");
        onLink(deferredLink);
    }
    void SendLaunchAppSuccess() override { Note("LaunchAppSuccess"); }
    void SendGameStart() override { Note("gamestart"); }
    void SendLoading() override { Note("loading"); }
    void SendLevelStart(int level) override { Note("levelstart:" + std::to_string(level)); }

private:
    void Note(const std::string& what) {
        if (calls) calls->push_back(what);
    }
};

class RecordingToasts : public eng::Component, public ToastSink {
public:
    std::vector<std::string>* calls = nullptr;
    void ShowTips(const std::string& text) override {
        if (calls) calls->push_back("tips:" + text);
    }
    void ShowTips2(const std::string& text) override {
        if (calls) calls->push_back("tips2:" + text);
    }
};
