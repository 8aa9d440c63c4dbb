/*
 * Opens UI panels by type and keeps the open ones on a stack. A push finds or builds the panel,
 * pauses the one below, then activates, enters and stacks the new one; a pop exits the top and
 * resumes what lies beneath. Cloned templates are kept across scenes, while built panels and the
 * stack belong to one scene and are dropped just before the next one loads. The shop takes the
 * place of the top panel, and `open` with `LastPanelType` tells its closing what to bring back.
 */
#include "game/foundation/PanelManager.h"

#include "engine/async/Routine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "game/foundation/AnalyticsCatalogue.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/PanelBase.h"
#include "game/foundation/PanelSource.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/SceneFallback.h"
#include "game/foundation/ScenePart.h"
#include "game/foundation/Tips2Panel.h"
#include "game/foundation/TipsPanel.h"

namespace {

// Types that open over a screen without becoming the screen the shop returns to.
bool CountsAsScreen(ComPanelType type) {
    switch (type) {
    case ComPanelType::RewardPanel:
    case ComPanelType::TipsPanel:
    case ComPanelType::CapsuleRewardPanel:
    case ComPanelType::HeroMessagePanel:
    case ComPanelType::GunMessagePanel:
    case ComPanelType::TenTimesRewardPanel:
    case ComPanelType::None:
    case ComPanelType::StorePanel:
        return false;
    // A new type counts as a screen unless it is listed above, so the shop may return to it.
    default:
        return true;
    }
}

// Delay of the shop's return to the panel it replaced, game time.
constexpr double StoreReturnSeconds = 0.03;

} // namespace

void PanelManager::Start() {
    if (Instance() != this) return; // another one serves the run
    eng::MarkPersistent(&gameObject());
}

void PanelManager::ShowTips(const std::string& text) {
    // Set before the push, so the text is in place when the panel's OnEnter runs.
    TipsPanel::tipsStr = text;
    PushTips(ComPanelType::TipsPanel);
}

void PanelManager::ShowTips2(const std::string& text) {
    Tips2Panel::tipsStr = text;
    PushTips(ComPanelType::Tips2Panel);
}

const eng::GameObject* PanelManager::SetDic(ComPanelType panelType) {
    // A cached type is answered without looking at the scene, so it also opens in scenes whose
    // lists do not have it.
    if (auto it = panelOcjectDic.find(panelType); it != panelOcjectDic.end()) return it->second.get();
    const std::string scene = RunningSceneName();
    const eng::Scene* running = eng::Engine::Current().Scenes().ActiveScene();
    // With no active scene the list is empty, which takes the same path as a scene without any
    // source.
    const std::vector<PanelSource*> sources = running ? FindAllInScene<PanelSource>(*running) : std::vector<PanelSource*>{};
    if (sources.empty()) {
        LogMissingInScene("PanelManager", scene, "panel list (a UIManager or the main menu)", "no panel opens");
        return nullptr;
    }
    // The scene's own list first (the HUD, the menu), then the lists of templates by file.
    const std::string name = ComPanelTypeName(panelType);
    for (const PanelSource* source : sources) {
        for (eng::GameObject* candidate : source->PanelTemplates()) {
            // The match is by object name, which must equal the type's name exactly; the first
            // match wins.
            if (!candidate || candidate->IsMarkedDestroyed() || candidate->name() != name) continue;
            // A copy that belongs to no scene, so that it outlives the scene it came from.
            auto& cached = panelOcjectDic[panelType];
            cached = eng::CloneTree(*candidate);
            return cached.get();
        }
    }
    // A screen that is not built yet is pressed again and again: it is reported once per scene.
    eng::Log::ErrorOnce("PanelManager.template:" + scene + ":" + name, "PanelManager: no template \"", name,
                        "\" in the panel list of scene \"", scene, "\"");
    return nullptr;
}

eng::GameObject* PanelManager::PanelParent() {
    if (eng::GameObject* held = Live(panelParent)) return held;
    eng::GameObject* found = eng::Find("PopUpWindows");
    // A failed search is stored as null, so the next call searches again, while the error is
    // logged once.
    panelParent = found;
    if (!found) eng::Log::ErrorOnce("PopUpWindows", "PanelManager: no object \"PopUpWindows\"; panels go to the scene root");
    return found;
}

PanelBase* PanelManager::GetUI(ComPanelType panelType) const {
    auto it = panelDict.find(panelType);
    // Builds nothing. A panel whose object is gone reads as null, so GetPanel makes a new one and
    // overwrites the entry.
    return it == panelDict.end() ? nullptr : Live(it->second);
}

PanelBase* PanelManager::GetPanel(ComPanelType panelType) {
    if (PanelBase* made = GetUI(panelType)) return made;
    const eng::GameObject* templ = SetDic(panelType);
    if (!templ) return nullptr;
    eng::GameObject* copy = eng::Instantiate(*templ, PanelParent());
    PanelBase* panel = copy->GetComponent<PanelBase>();
    if (!panel) {
        eng::Log::Error("PanelManager: template \"", templ->name(), "\" has no panel component");
        // Without this the unusable copy would stay in the scene. Nothing is recorded, so the next
        // request tries the template again.
        eng::Destroy(copy);
        return nullptr;
    }
    panelDict[panelType] = panel;
    return panel;
}

PanelBase* PanelManager::GetPanelPeek() const {
    // Skips handles whose panel is gone but leaves them on the stack, so a stack that is not empty
    // can still give null.
    for (auto it = panelBases.rbegin(); it != panelBases.rend(); ++it)
        if (PanelBase* top = Live(*it)) return top;
    return nullptr;
}

// May clone and cache the template as a side effect, which GetPanel then uses.
bool PanelManager::CanShow(ComPanelType panelType) { return GetUI(panelType) || SetDic(panelType); }

void PanelManager::PopTop() {
    // The stack must not be empty here; both callers check it first. The entry is removed before
    // OnExit, so code run from there no longer finds this panel on the stack.
    PanelBase* top = Live(panelBases.back());
    panelBases.pop_back();
    if (top) top->OnExit();
}

void PanelManager::PushPanel(ComPanelType panelType, bool once) {
    // Checked before any state changes, so a type without a template leaves the stack and the
    // shop's return as they were.
    if (!CanShow(panelType)) return;
    if (panelType == ComPanelType::StorePanel) {
        if (!panelBases.empty()) {
            // The replaced panel is closed, not paused. With A below B, opening the shop turns the
            // stack A, B into A, shop.
            PopTop();
            open = true;
        }
    } else if (CountsAsScreen(panelType)) {
        LastPanelType = panelType;
    }
    // Must come before the new panel is stacked, or the peek would find the new panel itself.
    if (PanelBase* below = GetPanelPeek()) below->OnPause();
    PanelBase* panel = GetPanel(panelType);
    if (!panel) return;
    panel->gameObject().SetActive(true);
    panel->EnsureCreated();
    if (!once) panel->OnEnter();
    // Stacked after OnEnter, so a peek from inside OnEnter still gives the panel below.
    panelBases.emplace_back(panel);
}

void PanelManager::PopPanel(ComPanelType panelType, bool once) {
    if (panelBases.empty()) return;
    if (!once) {
        // The type only selects the shop's path; for the others, whatever is on top closes.
        if (panelType == ComPanelType::StorePanel && open) {
            open = false;
            PopTop();
            if (LastPanelType != ComPanelType::None) {
                const ComPanelType back = LastPanelType;
                // `back` is captured by value, so a change of LastPanelType during the delay does
                // not alter the return. With the stack A, shop and B as the last screen, the shop
                // exits, A resumes below, and 0.03 s later B is pushed and pauses A again.
                eng::Invoke(*this, "PushPanel", StoreReturnSeconds, [this, back] { PushPanel(back); });
            }
        } else {
            PopTop();
        }
    }
    if (PanelBase* top = GetPanelPeek()) top->OnResume();
}

void PanelManager::PushTips(ComPanelType panelType, bool once) {
    // The panel never enters `panelBases`, so the panel below is not paused and PopPanel does not
    // close the toast. A repeated toast enters the same object again.
    PanelBase* panel = GetPanel(panelType);
    if (!panel) return;
    panel->gameObject().SetActive(true);
    panel->EnsureCreated();
    if (!once) panel->OnEnter();
}

void PanelManager::LoadScene(const std::string& name, float time) {
    // Sent at once, with the level stored at the time of the call and not after the delay. Without
    // a catalogue the load still goes ahead.
    if (AnalyticsCatalogue* catalogue = FindPartOrLog<AnalyticsCatalogue>(
            "PanelManager", "analytics catalogue (FBLogManager)", "no level-start events are sent"))
        catalogue->SendLevelStart(SaveDataCom::Instance().CurrentLevel);
    // Assets stay loaded for the run, so there is nothing to release here.
    eng::Invoke(*this, "LoadSceneStart", time, [this, name] { LoadSceneStart(name); });
}

void PanelManager::ForgetScenePanels() {
    // Only the handles are dropped and no OnExit runs. The templates in `panelOcjectDic` stay for
    // the next scene.
    panelDict.clear();
    panelBases.clear();
    if (GameManager2* shared = GameManager2::Instance()) shared->isOpenStorePanel = false;
}

void PanelManager::LoadSceneStart(const std::string& name) {
    // Done before the load, so panels opened by the new scene start on an empty stack.
    ForgetScenePanels();
    eng::Engine::Current().Scenes().LoadScene(SceneOrMain(name));
}

void PanelManager::ClearAll() {
    ForgetScenePanels();
    // With None stored, closing the shop schedules no return.
    LastPanelType = ComPanelType::None;
    open = false;
}
