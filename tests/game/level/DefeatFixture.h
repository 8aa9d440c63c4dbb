#pragma once
// A level scene in code with the four defeat and exit dialogs as real panels of the HUD's panel
// list (ahead of the recording stand-ins the HUD fixture gives the two confirmations), the sound
// service, and empty scenes for every level, "Main" and "Boss" to load into.
#include <string>

#include "UIManagerFixture.h"
#include "engine/anim/AnimTypes.h"
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "game/level/GameTypes.h"
#include "engine/services/StandardAnalytics.h"
#include "game/foundation/ComAudio.h"
#include "game/level/ConfirmPanel.h"
#include "game/level/FailPanel.h"
#include "game/level/HostageDiePanel.h"
#include "game/level/LossPanel.h"
#include "game/level/RetryPanel.h"
#include "game/level/ReturnPanel.h"

class DefeatFixture : public UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        // What the shipped level base holds, for its sound service.
        eng::RegisterRenderTypes();
        eng::RegisterPhysicsTypes();
        eng::RegisterAnimTypes();
        RegisterGameTypes();
        for (int level = 1; level <= 100; ++level)
            engine->Scenes().RegisterBuilder(std::to_string(level), [](eng::Scene&) {});
        engine->Scenes().RegisterBuilder("Main", [](eng::Scene&) {});
    }

    // The scene `name` with the HUD and the dialogs; the record's level is `level`.
    UIManager& LoadDialogs(const std::string& name, int level) {
        Record().CurrentLevel = level;
        UIManager& hud = LoadLevel(name, [this](eng::Scene&) {
            UIManager* h = hudObject->GetComponent<UIManager>();
            eng::GameObject* templates = hudObject->Find("PanelTemplates");
            auto* fail = Child(templates, "FailPanel")->AddComponent<FailPanel>();
            fail->btn_UseRocket = Child(BuildLoss(fail), "btn_UseRocket");
            Live(fail->btn_UseRocket)->SetActive(false);
            auto* hostage = Child(templates, "HostageDiePanel")->AddComponent<HostageDiePanel>();
            BuildLoss(hostage);
            auto* retry = Child(templates, "RetryPanel")->AddComponent<RetryPanel>();
            BuildConfirm(retry);
            auto* leave = Child(templates, "ReturnPanel")->AddComponent<ReturnPanel>();
            BuildConfirm(leave);
            const std::vector<eng::Handle<eng::GameObject>> dialogs{&fail->gameObject(), &hostage->gameObject(),
                                                                   &retry->gameObject(), &leave->gameObject()};
            h->PanelList.insert(h->PanelList.begin(), dialogs.begin(), dialogs.end());
            // The sound service of the shipped level base.
            const eng::GameObject* base = eng::Resources::LoadTemplate("Prefabs/Level/LevelBase");
            const eng::GameObject* sound = base ? base->Find("ComAudio") : nullptr;
            if (sound)
                Building()->AddRoot(eng::CloneTree(*sound));
            else
                ADD_FAILURE() << "the shipped level base has no sound service";
        });
        calls.clear();
        loadsBefore = LevelStarts().size();
        return hud;
    }

    // The running scene's panel of `type`, pushed on the stack.
    template <class P>
    P& Open(ComPanelType type) {
        PanelManager::Instance()->PushPanel(type);
        return *static_cast<P*>(PanelManager::Instance()->GetUI(type));
    }
    static PanelBase* Top() { return PanelManager::Instance()->GetPanelPeek(); }
    std::string Scene() const { return engine->Scenes().ActiveSceneName(); }

    // Every scene load through the stack announces a level start first, with the stored level:
    // the level of each load asked for since the dialogs' scene was loaded.
    std::vector<int> Loads() const {
        const std::vector<int> all = LevelStarts();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(loadsBefore, all.size())), all.end()};
    }
    // The standard level-start events the analytics catalogue sent in the run.
    std::vector<int> LevelStarts() const {
        std::vector<int> levels;
        for (const auto& e : Events(eng::StandardAnalytics::FileName))
            if (e["name"] == "level_start") levels.push_back(e["params"]["level_index"].get<int>());
        return levels;
    }
    size_t loadsBefore = 0;

private:
    // The dim background and its content, as every panel has them.
    static eng::GameObject* Layout(PanelBase& panel) {
        eng::GameObject* dim = Child(&panel.gameObject(), "Dim");
        dim->AddComponent<eng::Image>()->color = eng::Color::Clear();
        return Child(dim, "Content");
    }
    static eng::GameObject* BuildLoss(LossPanel* panel) {
        eng::GameObject* content = Layout(*panel);
        panel->btn_Back = Child(content, "btn_Back");
        panel->btn_Retry = Child(content, "btn_Retry");
        panel->btn_Ad = Child(content, "btn_Ad");
        panel->Coin = With<eng::Text>(content, "Coin");
        panel->Diamond = With<eng::Text>(content, "Diamond");
        return content;
    }
    static void BuildConfirm(ConfirmPanel* panel) {
        eng::GameObject* content = Layout(*panel);
        panel->btn_Close = Child(content, "btn_Close");
        panel->btn_No = Child(content, "btn_No");
        panel->btn_Yes = Child(content, "btn_Yes");
    }
};
