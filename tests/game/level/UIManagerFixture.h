#pragma once
// A level scene in code for the HUD and the victory screen: the foundation's start-up scene with the
// real services on the engine's stand-ins (save store, shared state, rewarded videos, analytics),
// the panel stack, small stage and chapter tables of the test's own, the shipped hero and gun tables,
// the real level manager, stand-ins for the hero and the boss that record what the two screens ask
// of them, and every panel they open, in order.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/Live.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/Tables.h"
#include "game/foundation/DataTable.h"
#include "game/foundation/FoundationUiTypes.h"
#include "game/foundation/PanelBase.h"
#include "game/foundation/PanelManager.h"
#include "game/foundation/UIEventListener.h"
#include "game/level/BossTarget.h"
#include "game/level/GameManager.h"
#include "game/level/LevelFurniture.h"
#include "game/level/LevelHero.h"
#include "game/level/TerrainManager.h"
#include "game/level/HudTypes.h"
#include "game/level/UIManager.h"
#include "game/level/VictoryPanel.h"
#include "game/foundation/AdManagerFixture.h"

// A panel that notes each time the stack shows it, as "PushPanel:<its name>".
class RecordPanel : public PanelBase {
public:
    static std::vector<std::string>*& Sink() {
        static std::vector<std::string>* sink = nullptr;
        return sink;
    }
    std::string label;
    void OnEnter() override {
        if (Sink()) Sink()->push_back("PushPanel:" + label);
        PanelBase::OnEnter();
    }
};

// Writes each call into the fixture's list.
inline std::vector<std::string>*& HudCalls() {
    static std::vector<std::string>* calls = nullptr;
    return calls;
}
inline void NoteHudCall(const std::string& call) {
    if (HudCalls()) HudCalls()->push_back(call);
}

// The hero as the HUD reaches it through the scene's furniture.
class HudHero : public eng::Component, public LevelHero {
public:
    void PlayEndAni(bool win) override { NoteHudCall(win ? "PlayEndAni(true)" : "PlayEndAni(false)"); }
    void ShouLei() override { NoteHudCall("ShouLei"); }
    void Gatling() override { NoteHudCall("Gatling"); }
    void BuQiang() override { NoteHudCall("BuQiang"); }

private:
    void Awake() override { LevelFurniture::Of(*this)->hero = this; }
};

// The boss of "Boss", on the object tagged "Boss".
class HudBoss : public eng::Component, public BossTarget {
public:
    void OnHit(eng::Vec3, bool) override {}
    void BossEscape() override { NoteHudCall("BossEscape"); }
    void SetRoute(std::vector<eng::Transform*>, eng::Transform*, eng::Transform*) override {}
};

class UIManagerFixture : public AdManagerFixture {
protected:
    void SetUp() override {
        AdManagerFixture::SetUp();
        eng::RegisterUiTypes();
        RegisterFoundationUiTypes();
        RegisterHudTypes();
        if (!eng::TypeRegistry::Global().Find("RecordPanel"))
            eng::TypeRegistry::Global().Register<RecordPanel>("RecordPanel").Field("label", &RecordPanel::label);
        eng::Random::Seed(7);
        stageRows = nlohmann::json::array();
        for (int id = 1; id <= 100; ++id)
            stageRows.push_back({{"id", id}, {"bullet", 5}, {"star3", 3}, {"star2", 2}, {"star1", 0}, {"enemy", 1},
                                 {"coin", 100 + id}, {"diamond", id % 2 ? 2 : 0}});
        chapterRows = nlohmann::json::array();
        for (int i = 0; i < 18; ++i)
            chapterRows.push_back({{"id", i + 1}, {"theme", "Theme" + std::to_string(i)}, {"tile", "Grass"},
                                   {"boss", i % 16 + 1}, {"note", ""}, {"star", 10 + i}, {"blood", 100 + 10 * i},
                                   {"box", i % 3}, {"coin", 1000 + 100 * i}, {"boxcount", 3}});
        ServeTables();
        HudCalls() = &calls;
        LoadStart();
        eng::CreateObject("PanelManager")->AddComponent<PanelManager>();
        eng::Log::SetDiagnosticsEnabled(false);  // as the game runs: the services' start-up lines are off
        RunFrames(60);                           // past the video service's first second
        RecordPanel::Sink() = &calls;
        // The toasts come to the test's list rather than to toast panels.
        eng::Find("Toasts")->GetComponent<RecordingToasts>()->calls = &calls;
    }

    void TearDown() override {
        RecordPanel::Sink() = nullptr;
        HudCalls() = nullptr;
        AdManagerFixture::TearDown();
        Tables::SetSource(nullptr);
    }

    // The test's stage and chapter tables (edit the rows, then ServeTables()); the rest shipped.
    void ServeTables() {
        const std::string stage = stageRows.dump(), chapter = chapterRows.dump();
        Tables::SetSource([stage, chapter](std::string_view path) -> std::optional<std::string> {
            if (path == "DataAssets/StageItem") return stage;
            if (path == "DataAssets/ChapterItem") return chapter;
            return Tables::ReadAssetFile(path);
        });
    }

    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    // A finger down on a button, and up again, through its listener.
    static void Press(const eng::Handle<eng::GameObject>& button) {
        eng::GameObject* go = Live(button);
        ASSERT_NE(go, nullptr);
        ASSERT_NE(go->GetComponent<UIEventListener>(), nullptr) << go->name() << " is not wired";
        go->GetComponent<UIEventListener>()->OnMouseDown.Invoke(*go);
    }
    static void Release(const eng::Handle<eng::GameObject>& button) {
        Press(button);
        Live(button)->GetComponent<UIEventListener>()->OnMouseUp.Invoke(*Live(button));
    }
    // The running scene's HUD and level manager, as its furniture holds them.
    static LevelFurniture& Furniture() {
        return eng::Engine::Current().Scenes().ActiveScene()->EnsureExtension<LevelFurniture>();
    }
    static UIManager& Hud() { return *Furniture().hud; }
    static gameplay::GameManager& LevelManager() { return *Furniture().manager; }
    // The running scene's victory screen, made by the stack.
    static VictoryPanel& Victory() {
        return *static_cast<VictoryPanel*>(PanelManager::Instance()->GetUI(ComPanelType::VictoryPanel));
    }
    // Watches the video on screen to its end and closes it; its notices come at the next frame.
    void WatchVideo() {
        RunFrames(40);
        Overlay().PressClose();
    }
    // The first analytics service's events `name`, each as its name and parameters.
    std::vector<std::string> First(const std::string& name) const { return Named("analytics-first.jsonl", name); }
    int Sent(const std::string& name, const std::string& params = "{}") const {
        const std::vector<std::string> events = First(name);
        return static_cast<int>(std::count(events.begin(), events.end(), name + params));
    }

    SaveDataCom& Record() { return SaveDataCom::Instance(); }
    GameManager2& Shared() { return *GameManager2::Instance(); }

    // An object under `parent` in the scene being built (objects of a scene that is not loaded
    // yet are made as its roots and then moved).
    static eng::GameObject* Child(eng::GameObject* parent, const std::string& name) {
        eng::GameObject* go = Building()->AddRoot(std::make_unique<eng::GameObject>(name));
        if (parent) go->SetParent(parent, false);
        return go;
    }
    static eng::Scene*& Building() {
        static eng::Scene* scene = nullptr;
        return scene;
    }
    template <class T>
    static eng::Handle<T> With(eng::GameObject* parent, const std::string& name) {
        eng::GameObject* go = Child(parent, name);
        go->AddComponent<eng::RectTransform>();
        return eng::Handle<T>(go->AddComponent<T>());
    }

    // A HUD with every reference of a level scene filled: three bullet rows of 10, the buttons,
    // the counters, the banner, the boss bar and timer, the gatling ring.
    static UIManager* BuildHud(eng::GameObject* root) {
        UIManager* hud = root->AddComponent<UIManager>();
        for (auto [list, name] : {std::pair{&hud->bulletOnList, "BulletOn"}, std::pair{&hud->bulletOffList, "BulletOff"},
                                  std::pair{&hud->bulletStarList, "BulletStar"}}) {
            eng::GameObject* row = Child(root, name);
            for (int i = 0; i < 10; ++i) list->emplace_back(Child(row, std::string(name) + std::to_string(i)));
        }
        eng::GameObject* buttons = Child(root, "Buttons");
        hud->btn_Return = Child(buttons, "btn_Return");
        hud->btn_Retry = Child(buttons, "btn_Retry");
        hud->btn_Box = Child(buttons, "btn_Box");
        hud->BoxRedPoint = Child(Live(hud->btn_Box), "BoxRedPoint");
        hud->btn_Grenade = Child(buttons, "btn_Grenade");
        hud->btn_Props = Child(buttons, "btn_Props");
        hud->btn_Galting = Child(buttons, "btn_Galting");
        hud->btn_Next = Child(Child(buttons, "NextParent"), "btn_Next");
        hud->btn_Get = Child(root, "btn_Get");
        Live(hud->btn_Get)->SetActive(false);
        hud->FirstGameMask = Child(root, "FirstGameMask");
        hud->UIGirdObj = Child(root, "UIGirdObj");
        hud->Bg = Child(root, "Bg");
        Live(hud->Bg)->SetActive(false);
        hud->TopCoinText = With<eng::Text>(Child(root, "TopCoin"), "TopCoinText");
        hud->TopDiamondText = With<eng::Text>(Child(root, "TopDiamond"), "TopDiamondText");
        hud->btn_AddCoin = Child(root, "btn_AddCoin");
        hud->btn_AddDiamond = Child(root, "btn_AddDiamond");
        eng::GameObject* banner = Child(root, "LevelMessage");
        hud->LevelMessage = banner;
        banner->SetActive(false);
        hud->LevelText = With<eng::Text>(banner, "LevelText");
        hud->LevelBg = With<eng::Image>(banner, "LevelBg");
        hud->BoxImage = With<eng::Image>(banner, "BoxImage");
        for (int i = 0; i < 10; ++i) {
            hud->PointList.push_back(With<eng::Image>(banner, "Point" + std::to_string(i)));
            Live(hud->PointList.back())->color = eng::Color::Bytes(90, 90, 90);
        }
        hud->BossHp = With<eng::Image>(root, "BossHp");
        Live(hud->BossHp)->type = eng::Image::Type::Filled;
        hud->BossTimeText = With<eng::Text>(root, "BossTimeText");
        hud->BossBackImage = Child(root, "BossBackImage");
        hud->EndlessIcon = With<eng::Image>(root, "EndlessIcon");
        Live(hud->EndlessIcon)->gameObject().SetActive(false);
        eng::GameObject* ring = Child(root, "GatlingRing");
        hud->GatlingCircle = With<eng::Image>(ring, "GatlingCircle");
        hud->GaltingTimeText = With<eng::Text>(ring, "GaltingTimeText");
        ring->SetActive(false);
        // The panels the two screens open, as templates of the scene's panel list.
        eng::GameObject* templates = Child(root, "PanelTemplates");
        templates->SetActive(false);
        for (const char* type : {"ReturnPanel", "RetryPanel", "BoxPanel", "StorePanel", "PassChapterPanel",
                                 "BossEscapedPanel", "RatePanel"}) {
            eng::GameObject* panel = Child(templates, type);
            panel->AddComponent<RecordPanel>()->label = type;
            Child(Child(panel, "Dim"), "Content");
            Live(eng::Handle<eng::GameObject>(panel->GetChild(0)))->AddComponent<eng::Image>();
            hud->PanelList.emplace_back(panel);
        }
        BuildVictory(Child(templates, "VictoryPanel"));
        hud->PanelList.emplace_back(templates->Find("VictoryPanel"));
        Child(root, "PopUpWindows");
        return hud;
    }

    // A victory screen with every reference filled, as its template has it: title and stars
    // shrunk, the lower block and the fly stars hidden.
    static VictoryPanel* BuildVictory(eng::GameObject* panel) {
        auto* v = panel->AddComponent<VictoryPanel>();
        eng::GameObject* dim = Child(panel, "Dim");
        dim->AddComponent<eng::Image>()->color = eng::Color::Clear();
        eng::GameObject* root = Child(dim, "Content");
        v->TopCoinText = With<eng::Text>(root, "TopCoinText");
        v->TopDiamondText = With<eng::Text>(root, "TopDiamondText");
        v->VectoryWenZi = Child(root, "VectoryWenZi");
        Live(v->VectoryWenZi)->transform().SetLocalScale({0, 0, 0});
        for (auto [star, name] : {std::pair{&v->Star1, "Star1"}, std::pair{&v->Star2, "Star2"}, std::pair{&v->Star3, "Star3"}}) {
            eng::GameObject* go = Child(root, name);
            go->AddComponent<eng::RectTransform>();
            go->AddComponent<eng::Image>()->color = eng::Color{1, 1, 1, 0};
            go->transform().SetLocalScale({0, 0, 0});
            go->SetActive(false);
            *star = go;
        }
        v->Icon = With<eng::Image>(root, "Icon");
        v->CollectFill = With<eng::Image>(root, "CollectFill");
        v->CurrentCollectText = With<eng::Text>(root, "CurrentCollectText");
        v->TotalCollectText = With<eng::Text>(root, "TotalCollectText");
        v->Name = With<eng::Text>(root, "Name");
        v->BoxImage = With<eng::Image>(root, "BoxImage");
        v->BoxCount = With<eng::Text>(root, "BoxCount");
        v->RewardImage = With<eng::Image>(root, "RewardImage");
        v->RewardCount = With<eng::Text>(root, "RewardCount");
        eng::GameObject* down = Child(root, "DownObj");
        v->DownObj = down;
        down->transform().SetLocalPosition({0, -500, 0});
        v->Box1 = With<eng::Image>(down, "Box1");
        v->Key1 = With<eng::Image>(down, "Key1");
        Live(v->Box1)->gameObject().SetActive(false);
        Live(v->Key1)->gameObject().SetActive(false);
        v->BoxList = {"box_gold", "box_silver", "box_iron"};
        v->KeyList = {"key_gold", "key_silver", "key_iron"};
        v->CoinCountText = With<eng::Text>(down, "CoinCountText");
        v->DiamondCountText = With<eng::Text>(down, "DiamondCountText");
        v->btn_Refresh = Child(down, "btn_Refresh");
        v->btn_Get = Child(down, "btn_Get");
        v->btn_Double = Child(down, "btn_Double");
        down->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* fly = Child(root, "FlyStar" + std::to_string(i));
            fly->SetActive(false);
            v->FlyStarList.emplace_back(fly);
        }
        eng::GameObject* flyText = Child(root, "FlyText");
        flyText->AddComponent<eng::Text>();
        v->FlyText = flyText;
        v->StarTargetPos = Child(root, "StarTargetPos");
        Live(v->StarTargetPos)->transform().SetLocalPosition({200, 300, 0});
        return v;
    }

    // Opens the victory screen of the running scene through the panel stack.
    VictoryPanel& OpenVictory() {
        PanelManager::Instance()->PushPanel(ComPanelType::VictoryPanel);
        return Victory();
    }

    // Loads the scene `name` with a HUD and starts it (one frame).
    UIManager& LoadLevel(const std::string& name, std::function<void(eng::Scene&)> more = {}) {
        LoadScene(name, [this, more](eng::Scene& scene) {
            Building() = &scene;
            // Built inactive so that its creation hook sees the whole scene, as a scene file's would.
            hudObject = Child(nullptr, "UIManager");
            hudObject->SetActive(false);
            BuildHud(hudObject);
            Child(nullptr, "LevelManager")->AddComponent<gameplay::GameManager>();
            eng::GameObject* hero = Child(nullptr, "Hero");
            hero->SetTag("Player");
            hero->AddComponent<HudHero>();
            if (bossPresent) {
                eng::GameObject* boss = Child(nullptr, "Boss");
                boss->SetTag("Boss");
                boss->AddComponent<HudBoss>();
            }
            if (more) more(scene);
            Building() = nullptr;
            hudObject->SetActive(true);
        });
        RunFrames(1);
        return *hudObject->GetComponent<UIManager>();
    }

    static bool Shown(const eng::Handle<eng::GameObject>& h) { return Live(h) && Live(h)->activeSelf(); }

    nlohmann::json stageRows;
    nlohmann::json chapterRows;
    std::vector<std::string> calls;
    // Whether a level scene has a boss (the stand-in on the object tagged "Boss").
    bool bossPresent = true;
    eng::GameObject* hudObject = nullptr;
};
