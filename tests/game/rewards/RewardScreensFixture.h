#pragma once
// The reward screens on their shipped templates: the start-up scene's services (rewarded videos
// on the engine's stand-in, analytics, toasts recorded), the panel stack, and a menu scene with a
// canvas, "PopUpWindows", the sound service and a panel list of the screens' template files. The
// currency flights and the red-point notices the screens send are kept in order.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "game/foundation/AdManagerFixture.h"
#include "game/foundation/FoundationUiFixture.h"
#include "game/foundation/FoundationUiTypes.h"
#include "game/foundation/Live.h"
#include "game/foundation/PanelManager.h"
#include "game/foundation/UIEventListener.h"
#include "game/rewards/RewardScreenTypes.h"

struct Flight {
    bool diamonds;
    int count;
    bool single;
    bool operator==(const Flight&) const = default;
};

inline std::vector<Flight>& Flights() {
    static std::vector<Flight> flights;
    return flights;
}

class RewardScreensFixture : public AdManagerFixture {
protected:
    void SetUp() override {
        AdManagerFixture::SetUp();
        eng::RegisterUiTypes();
        RegisterFoundationUiTypes();
        RegisterRewardScreenTypes();
        LoadStart();
        eng::CreateObject("PanelManager")->AddComponent<PanelManager>();
        eng::Log::SetDiagnosticsEnabled(false);
        RunFrames(60);  // past the video service's first second
        Flights().clear();
        ComEventCenter::AddListener(ComEventTypeEnum::FlyCoinTween,
                                    +[](int n, bool single) { Flights().push_back({false, n, single}); });
        ComEventCenter::AddListener(ComEventTypeEnum::FlyDiamondTween,
                                    +[](int n, bool single) { Flights().push_back({true, n, single}); });
    }

    void TearDown() override {
        AdManagerFixture::TearDown();
        eng::Resources::ClearCache();
    }

    // The menu scene with the shipped templates `files` ("Prefabs/UI/StorePanel") in its list.
    void OpenMenu(const std::vector<std::string>& files) {
        std::vector<eng::GameObject*> loaded;
        for (const std::string& file : files) {
            eng::LogCapture log;
            eng::GameObject* t = eng::Resources::LoadTemplate(file);
            ASSERT_NE(t, nullptr) << file << ": " << log.Text();
            loaded.push_back(t);
        }
        templates.assign(loaded.begin(), loaded.end());
        LoadScene("Main", [this](eng::Scene& scene) {
            auto canvasObject = std::make_unique<eng::GameObject>("Canvas");
            eng::GameObject* canvas = canvasObject.get();
            scene.AddRoot(std::move(canvasObject));
            canvas->AddComponent<eng::RectTransform>();
            canvas->AddComponent<eng::CanvasScaler>();
            canvas->AddComponent<eng::Canvas>();
            auto popUps = std::make_unique<eng::GameObject>("PopUpWindows");
            eng::GameObject* p = scene.AddRoot(std::move(popUps));
            p->SetParent(canvas, false);
            auto* rt = p->AddComponent<eng::RectTransform>();
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({1, 1});
            rt->SetSizeDelta({0, 0});
            auto shelf = std::make_unique<eng::GameObject>("Menu");
            shelf->AddComponent<TemplateShelf>()->listed = &templates;
            shelf->AddComponent<ComAudio>();
            scene.AddRoot(std::move(shelf));
        });
        eng::UiSystem::Get().SetScreenSize({720, 1280});
        RunFrames(1);
    }

    template <class P>
    P& Push(ComPanelType type) {
        PanelManager::Instance()->PushPanel(type);
        RunFrames(15);  // the pop-in
        auto* panel = dynamic_cast<P*>(PanelManager::Instance()->GetUI(type));
        EXPECT_NE(panel, nullptr);
        return *panel;
    }

    // A finger down on a button, and up again, through the listener its screen wired.
    static void Tap(const eng::Handle<eng::GameObject>& button) {
        eng::GameObject* go = Live(button);
        ASSERT_NE(go, nullptr);
        auto* listener = go->GetComponent<UIEventListener>();
        ASSERT_NE(listener, nullptr) << go->name() << " is not wired";
        listener->OnMouseDown.Invoke(*go);
        listener->OnMouseUp.Invoke(*go);
    }
    template <class T>
    static bool Shown(const eng::Handle<T>& handle) {
        T* obj = Live(handle);
        if (!obj) return false;
        if constexpr (std::is_same_v<T, eng::GameObject>)
            return obj->activeInHierarchy();
        else
            return obj->gameObject().activeInHierarchy();
    }
    static std::string TextOf(const eng::Handle<eng::Text>& text) { return Live(text) ? Live(text)->text : "<none>"; }

    static bool OnTop(ComPanelType type) {
        PanelBase* top = PanelManager::Instance()->GetPanelPeek();
        return top && top == PanelManager::Instance()->GetUI(type);
    }

    // Watches the video on screen to its end and closes it; the grant comes in a later frame.
    void WatchVideo() {
        RunFrames(40);
        Overlay().PressClose();
        RunFrames(2);
    }

    SaveDataCom& Record() { return SaveDataCom::Instance(); }
    GameManager2& Shared() { return *GameManager2::Instance(); }
    int Toasted(const std::string& text) const {
        return static_cast<int>(std::count(toasts.begin(), toasts.end(), "tips:" + text));
    }

    std::vector<eng::Handle<eng::GameObject>> templates;
};
