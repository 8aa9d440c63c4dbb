/*
 * Runs the start-up loading display. Start and ClickNo both go through BeginLoad, which dresses
 * the display from the save record, picks a scene and starts a background load with activation
 * held. Update then moves nowProcess one step a frame towards the load's progress and releases the
 * scene at 100. The static helpers do the arithmetic and keep no state.
 */
#include "game/foundation/LoadManager.h"

#include "engine/app/Application.h"
#include "engine/async/Routine.h"
#include "engine/core/Engine.h"
#include "engine/core/NumberText.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/AnalyticsCatalogue.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/SceneFallback.h"
#include "game/foundation/ScenePart.h"
#include "game/foundation/TableLookups.h"

#include <algorithm>

namespace {

constexpr int FullStep = 100;
// The engine's progress while a prepared scene waits for activation.
constexpr float HeldProgress = 0.9f;

void Show(const eng::Handle<eng::GameObject>& go, bool on) {
    if (eng::GameObject* g = go.Get()) g->SetActive(on);
}

} // namespace

// _async and nowProcess are left out, so a copy starts at step 0 and does not share this one's
// load.
LoadManager::LoadManager(const LoadManager& o)
    : eng::Component(o), ProgressSliderText(o.ProgressSliderText), RequestObj(o.RequestObj), btn_OK(o.btn_OK),
      btn_No(o.btn_No), Bg(o.Bg), Text1(o.Text1), Text2(o.Text2), value(o.value), ProgressFill(o.ProgressFill),
      tips(o.tips) {}

std::string LoadManager::ChooseScene(bool firstGame, const std::string& sceneOverride) {
    if (!sceneOverride.empty()) return sceneOverride;
    return firstGame ? LevelContract::SceneMain : LevelContract::SceneNewChapteb;
}

int LoadManager::TargetStep(float progress) {
    // A held load stays at 0.9 until activation is allowed; without this case the display would
    // stop at 90 and Update would never release the scene.
    if (progress >= HeldProgress) return FullStep;
    return static_cast<int>(progress * FullStep);
}

// Step 50 with value 0.2 gives 0.2 + 0.5 * 0.8 = 0.6. Dividing by 100.0f avoids integer division,
// which would give 0 for every step below 100.
float LoadManager::ProgressFraction(float value, int step) { return value + step / 100.0f * (1 - value); }

std::string LoadManager::ProgressText(float value, int step) {
    return eng::NumberText::F2(ProgressFraction(value, step) * 100) + "%";
}

std::string LoadManager::TipFor(const std::vector<std::string>& tips, int levelToShow) {
    if (tips.empty()) return {};
    const int n = static_cast<int>(tips.size());
    // Level 1 takes the first tip and the list wraps: with three tips, level 4 gives 3 % 3 = 0,
    // the first again. Levels below 1 count as 1.
    return tips[((std::max(levelToShow, 1) - 1) % n + n) % n];
}

void LoadManager::Dress(const SaveDataCom& record) {
    if (eng::GameObject* bg = Bg.Get())
        if (auto* picture = bg->GetComponent<eng::SpriteRenderer>())
            if (const ChapterItem* chapter = ChapterRowOrLast(record.BossId))
                picture->SetSprite("Background/" + chapter->theme);
    if (eng::GameObject* line = Text2.Get())
        if (auto* text = line->GetComponent<eng::Text>(); text && !tips.empty())
            text->text = TipFor(tips, record.LevelToShow);
}

void LoadManager::Start() {
    if (eng::Button* no = btn_No.Get()) no->onClick.AddListener([this] { ClickNo(); });
    if (eng::Button* ok = btn_OK.Get()) ok->onClick.AddListener([this] { ClickYes(); });
    BeginLoad();
}

void LoadManager::ClickNo() {
    Show(Text1, true);
    Show(Text2, true);
    Show(Bg, true);
    Show(RequestObj, false);
    BeginLoad();
}

void LoadManager::BeginLoad() {
    // The record's first read of the run: an unreadable save is set aside here.
    const SaveDataCom& record = SaveDataCom::Instance();
    // Comes before the early return, so a repeated call still refreshes the background and tip
    // while a load is under way.
    Dress(record);
    // A second held load would wait behind the first for ever; the one under way serves.
    if (_async && !_async->isDone()) return;
    if (!record.FirstGame)
        if (AnalyticsCatalogue* catalogue = FindPartOrLog<AnalyticsCatalogue>(
                "LoadManager", "analytics catalogue (FBLogManager)", "no loading event is sent"))
            catalogue->SendLoading();
    const std::string scene = SceneOrMain(ChooseScene(record.FirstGame, eng::Application::SceneOverride()));
    _async = eng::Engine::Current().Scenes().LoadSceneAsync(scene);
    // Held from the start, so a quick load cannot replace the display before Update has counted to
    // 100.
    if (_async) _async->allowSceneActivation = false;
}

void LoadManager::Update() {
    if (!_async) return;
    if (nowProcess < TargetStep(_async->progress())) ++nowProcess;
    if (eng::Text* text = ProgressSliderText.Get()) text->text = ProgressText(value, nowProcess);
    if (eng::Image* fill = ProgressFill.Get()) fill->SetFillAmount(ProgressFraction(value, nowProcess));
    if (nowProcess == FullStep) _async->allowSceneActivation = true;
}
