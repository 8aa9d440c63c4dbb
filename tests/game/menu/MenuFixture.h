#pragma once
// The main menu as the game runs it: the start-up scene with the real services on the engine's
// stand-ins (save store, shared state, panel stack, rewarded videos, analytics), every type of the
// game registered, the shipped tables, and the shipped scene "Main" loaded from its file.
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "game/foundation/AdManagerFixture.h"
#include "game/foundation/FoundationUiTypes.h"
#include "game/foundation/Live.h"
#include "game/foundation/PanelManager.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/UIEventListener.h"
#include "game/level/GameTypes.h"
#include "game/menu/ComposeUIManager.h"
#include "game/menu/MenuTypes.h"

class MenuFixture : public AdManagerFixture {
protected:
    void SetUp() override {
        AdManagerFixture::SetUp();
        eng::RegisterUiTypes();
        eng::RegisterRenderTypes();
        eng::RegisterPhysicsTypes();
        eng::RegisterAnimTypes();
        RegisterGameTypes();
        RegisterMenuTypes();
        LoadStart();
        eng::CreateObject("PanelManager")->AddComponent<PanelManager>();
        eng::Log::SetDiagnosticsEnabled(false);  // as the game runs
        RunFrames(1);
        // A player who has finished the tutorial and stands at level 2.
        Record().FirstGame = true;
        Record().CurrentLevel = 2;
        Record().LevelToShow = 2;
    }

    // Loads the shipped "Main" and runs its first frame; the menu's controller.
    ComposeUIManager& EnterMenu() {
        // The login reward's hero granted already: no offer opens over the menu (the reward
        // screens' tests have their own).
        SaveDataCom::Instance().SignLoginRewardDay = 4;
        eng::LogCapture log;
        EXPECT_TRUE(engine->Scenes().LoadSceneNow("Main")) << log.Text();
        eng::UiSystem::Get().SetScreenSize({720, 1280});
        RunFrames(1);
        ComposeUIManager* menu = ComposeUIManager::Instance();
        EXPECT_NE(menu, nullptr) << log.Text();
        return *menu;
    }

    // A finger down on a button, through its listener; with `release` also up again.
    static void Press(const eng::Handle<eng::GameObject>& button, bool release = false) {
        eng::GameObject* go = Live(button);
        ASSERT_NE(go, nullptr);
        UIEventListener* listener = go->GetComponent<UIEventListener>();
        ASSERT_NE(listener, nullptr) << go->name() << " is not wired";
        listener->OnMouseDown.Invoke(*go);
        if (release) listener->OnMouseUp.Invoke(*go);
    }

    std::string Scene() const { return engine->Scenes().ActiveSceneName(); }
    SaveDataCom& Record() { return SaveDataCom::Instance(); }
    GameManager2& Shared() { return *GameManager2::Instance(); }
    PanelManager& Panels() { return *PanelManager::Instance(); }
};
