#include "game/foundation/SaveManagerCom.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/PanelManager.h"
#include "game/foundation/SaveStore.h"
#include "game/foundation/TipsPanel.h"

namespace {

// The record once something has read it; the policy itself never reads the file.
SaveDataCom* HeldRecord() {
    SaveStore* store = SaveStore::Shared();
    return store ? store->Record() : nullptr;
}

bool InBossFight() {
    const GameManager2* shared = GameManager2::Instance();
    return shared && shared->isBossLevel;
}

// Short enough for the toast's backdrop; the log line says where the old file went.
constexpr const char* UnreadableSaveText = "Save unreadable: new game";

} // namespace

void SaveManagerCom::Save() {
    if (SaveStore* store = SaveStore::Shared()) store->Save();
}

void SaveManagerCom::Awake() {
    // Before any start step of "Load", the first of which read the record.
    if (SaveStore* store = SaveStore::Shared()) store->EnsureDefaultFile();
}

void SaveManagerCom::Update() {
    TellOfUnreadableSave();
    timer += eng::Time::deltaTime();
    if (timer >= timer1) {
        timer = 0;
        Save();
    }
}

// The loading screen shows no toasts; the notice waits for the first scene whose panels have one.
void SaveManagerCom::TellOfUnreadableSave() {
    SaveStore* store = SaveStore::Shared();
    if (!store || !store->UnreadableNoticePending()) return;
    const std::string& scene = eng::Engine::Current().Scenes().ActiveSceneName();
    if (scene == "Load" || scene == m_noticeTriedIn) return;
    m_noticeTriedIn = scene;
    PanelManager* manager = PanelManager::Instance();
    if (!manager || !manager->GetPanel(ComPanelType::TipsPanel)) return;
    TipsPanel::tipsStr = UnreadableSaveText;
    manager->PushTips(ComPanelType::TipsPanel);
    store->UnreadableNoticeShown();
}

void SaveManagerCom::OnApplicationQuit() {
    eng::Log::Info("SaveManagerCom: OnApplicationQuit");
    if (SaveDataCom* record = HeldRecord()) record->CurrentBossHp = record->LastBossHp;
    Save();
}

void SaveManagerCom::OnApplicationFocus(bool state) {
    if (eng::Engine::Current().Scenes().ActiveSceneName() == LevelContract::SceneLoad) return;
    if (state) {
        // A gain that answers no recorded loss leaves everything as it is.
        if (!b) return;
        b = false;
        eng::Time::SetTimeScale(1);
        if (SaveDataCom* record = HeldRecord(); record && InBossFight()) record->LastBossHp = record->CurrentBossHp;
        Save();
    } else {
        b = true;
        const GameManager2* shared = GameManager2::Instance();
        if (SaveDataCom* record = HeldRecord(); record && InBossFight()) record->LastBossHp = shared->BossHp;
        Save();
        eng::Time::SetTimeScale(0);
    }
}
