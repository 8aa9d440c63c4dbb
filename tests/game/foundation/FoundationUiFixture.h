#pragma once
// The foundation's screens on a headless engine: the start-up scene's shared state and panel
// stack, scenes with a canvas and "PopUpWindows", panel templates made in code (a recording panel
// with the dim background and content layout) or taken from the shipped prefabs, and the scene's
// panel list (a component of the scene) the stack reads them from.
#include "FoundationFixture.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "game/foundation/FoundationUiTypes.h"
#include "game/foundation/PanelBase.h"
#include "game/foundation/PanelManager.h"
#include "game/foundation/PanelSource.h"
#include "game/foundation/Tips2Panel.h"
#include "game/foundation/TipsPanel.h"

#include <string>
#include <vector>

// Writes its panel calls into a shared log as "<label>.<Call>".
class ProbePanel : public PanelBase {
public:
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    static void Register() {
        if (!eng::TypeRegistry::Global().Find("ProbePanel"))
            eng::TypeRegistry::Global()
                .Register<ProbePanel>("ProbePanel")
                .Field("label", &ProbePanel::label)
                .Field<bool>("blackBack", &ProbePanel::blackBack);
    }
    std::string label = "panel";

    void OnEnter() override {
        Log().push_back(label + ".Enter");
        PanelBase::OnEnter();
    }
    void OnPause() override { Log().push_back(label + ".Pause"); }
    void OnResume() override { Log().push_back(label + ".Resume"); }
    void OnExit() override {
        Log().push_back(label + ".Exit");
        PanelBase::OnExit();
    }

private:
    void OnCreate() override { Log().push_back(label + ".Create"); }
};

// The scene's panel list, as a screen of the scene would hold it: the templates the test listed.
class TemplateShelf : public eng::Component, public PanelSource {
public:
    const std::vector<eng::Handle<eng::GameObject>>* listed = nullptr;
    std::vector<eng::GameObject*> PanelTemplates() const override {
        std::vector<eng::GameObject*> out;
        if (listed)
            for (const auto& t : *listed)
                if (eng::GameObject* go = t.Get()) out.push_back(go);
        return out;
    }
};

class FoundationUiFixture : public FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        eng::RegisterUiTypes();
        RegisterFoundationUiTypes();
        ProbePanel::Register();
        ProbePanel::Log().clear();
        TipsPanel::tipsStr.clear();
        Tips2Panel::tipsStr.clear();
    }

    void TearDown() override {
        FoundationFixture::TearDown();
        eng::Resources::ClearCache();
    }

    // "Load" with the shared state and the panel stack, run one frame so both keep their objects.
    PanelManager& StartGame() {
        LoadScene("Load", [](eng::Scene& scene) {
            auto go = std::make_unique<eng::GameObject>("GameManager");
            go->AddComponent<GameManager2>();
            go->AddComponent<PanelManager>();
            scene.AddRoot(std::move(go));
        });
        RunFrames(1);
        return *PanelManager::Instance();
    }

    // A scene with a canvas for a 1080 x 1920 layout on a 720 x 1280 screen, "PopUpWindows" on it,
    // and an inactive holder for the panel templates of the scene's list.
    void LoadUiScene(const std::string& name) {
        LoadScene(name);
        templates.clear();
        eng::UiSystem::Get().SetScreenSize({720, 1280});
        canvas = eng::CreateObject("Canvas");
        canvas->AddComponent<eng::RectTransform>();
        canvas->AddComponent<eng::CanvasScaler>();
        canvas->AddComponent<eng::Canvas>();
        popUps = eng::CreateObject("PopUpWindows", canvas);
        Stretch(*popUps->AddComponent<eng::RectTransform>());
        holder = eng::CreateObject("Templates", nullptr, false);
        eng::CreateObject("PanelShelf")->AddComponent<TemplateShelf>()->listed = &templates;
    }

    static void Stretch(eng::RectTransform& rt) {
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({1, 1});
        rt.SetSizeDelta({0, 0});
    }

    // A recording panel template named after its type, listed in the scene's panel list.
    eng::GameObject* AddPanelTemplate(ComPanelType type, bool blackBack = false, const std::string& label = "") {
        const std::string name = ComPanelTypeName(type);
        eng::GameObject* root = eng::CreateObject(name, holder);
        Stretch(*root->AddComponent<eng::RectTransform>());
        auto* panel = root->AddComponent<ProbePanel>();
        panel->label = label.empty() ? name : label;
        panel->blackBack = blackBack;
        eng::GameObject* dim = eng::CreateObject("Dim", root);
        Stretch(*dim->AddComponent<eng::RectTransform>());
        dim->AddComponent<eng::Image>()->color = {0, 0, 0, 0};
        if (blackBack) dim->AddComponent<eng::Button>();
        eng::GameObject* content = eng::CreateObject("Content", dim);
        content->AddComponent<eng::RectTransform>()->SetSizeDelta({600, 400});
        content->AddComponent<eng::Image>();
        templates.emplace_back(root);
        return root;
    }

    // Lists a template file ("Prefabs/UI/TipsPanel") in the scene's panel list.
    void AddTemplateFile(const std::string& path) {
        eng::GameObject* t = eng::Resources::LoadTemplate(path);
        ASSERT_NE(t, nullptr) << path;
        templates.emplace_back(t);
    }

    std::vector<eng::GameObject*> Templates() const {
        std::vector<eng::GameObject*> out;
        for (const auto& t : templates)
            if (eng::GameObject* go = t.Get()) out.push_back(go);
        return out;
    }

    // Runs frames of 1 ms until `seconds` of frame time have passed.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 1000 + 0.5), Millisecond); }

    static constexpr float Millisecond = 0.001f;

    static std::vector<std::string>& Calls() { return ProbePanel::Log(); }

    eng::GameObject* canvas = nullptr;
    eng::GameObject* popUps = nullptr;
    eng::GameObject* holder = nullptr;
    std::vector<eng::Handle<eng::GameObject>> templates;
};
