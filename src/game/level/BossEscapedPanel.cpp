/*
 * Shows the screen for a boss that got away and takes the honor stars it costs. `OnCreate` logs
 * the result, wires the buttons, lowers the stored star total and then fills the texts and
 * pictures from the chapter and hero tables. Both closing buttons share `Close`, which leads to
 * the main scene, while the two add buttons open the shop over this screen.
 */
#include "game/level/BossEscapedPanel.h"

#include <algorithm>

#include "engine/async/Routine.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/CheckedIndex.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/PanelSteps.h"
#include "game/foundation/SafeRatio.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TableLookups.h"
#include "game/foundation/services/FBLogManager.h"

namespace {
std::string Money(int amount) { return GameManager2::GetString(static_cast<float>(amount)); }
} // namespace

void BossEscapedPanel::OnCreate() {
    SaveDataCom& record = SaveDataCom::Instance();
    const ChapterItem* chapter = ChapterRowOrLast(record.BossId);
    const HeroItem* boss = chapter ? HeroRowOrFallback(chapter->boss) : nullptr;
    // Logged before the chapter is tested, so the event goes out even without a table row, then
    // with an empty name.
    FBLogManager::LogBossLevelEvent(boss ? boss->name : std::string(), 0);

    WireRelease(*this, btn_Close, &BossEscapedPanel::Close);
    WireRelease(*this, btn_Keep, &BossEscapedPanel::Close);
    WireRelease(*this, btn_AddCoin, &BossEscapedPanel::ClickStore);
    WireRelease(*this, btn_AddDiamond, &BossEscapedPanel::ClickStore);
    SetText(TopCoinText, Money(record.TotalGoldCount));
    SetText(TopDiamondText, Money(record.TotalDiamondCount));
    // The buttons are wired by now, so the screen can still be closed when there is no chapter to
    // show.
    if (!chapter) return;

    // Half the chapter's stars, rounded down: 15 cost 7. The stored total stops at 0, and it is
    // lowered before the texts and the bar below read it.
    const int lost = chapter->star / 2;
    record.GetTotalStarCount = std::max(0, record.GetTotalStarCount - lost);
    SetText(DesText, " you lost " + std::to_string(lost) + " honor stars.");
    if (eng::Image* icon = Live(Icon)) icon->sprite = "UI/Wanted/wantedbg_" + std::to_string(chapter->boss);
    SetText(CurrentCollectText, std::to_string(record.GetTotalStarCount));
    SetText(TotalCollectText, "/" + std::to_string(chapter->star));
    SetFill(CollectFill, SafeRatio(record.GetTotalStarCount, chapter->star));
    if (boss) SetText(Name, boss->name);
    // The index comes from the table and is checked against the list; if it does not fit, the
    // picture stays as it is.
    if (const std::string* box = CheckedAt(BoxList, chapter->box, "BossEscapedPanel.BoxList"))
        if (eng::Image* image = Live(BoxImage)) image->sprite = *box;
    SetText(BoxCount, "X" + std::to_string(chapter->boxcount));
    SetText(RewardCount, Money(chapter->coin));
}

void BossEscapedPanel::OnEnter() {
    PanelBase::OnEnter();
    // Lifts the lock that `Close` sets, so the buttons work each time the screen is entered.
    isClickBtn = false;
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTopMessage);
}

void BossEscapedPanel::Close() {
    // A second release, on either button, would otherwise pop another panel and ask for the scene
    // again.
    if (isClickBtn) return;
    isClickBtn = true;
    PopTopPanel();
    LoadSceneSoon(LevelContract::SceneMain);
}

void BossEscapedPanel::ClickStore() {
    // Pushed over this screen, not after popping it: the panel stack then brings this screen back
    // when the shop closes, instead of leaving the fight with no screen at all. The release has
    // already begun easing the button back; the shop waits for that.
    const eng::Handle<BossEscapedPanel> self(this);
    // The handle is tested when the delay ends, so no shop opens if this screen has gone by then.
    eng::Invoke(*this, "ClickStore", 0.1, [self] {
        if (Live(self)) PushPanel(ComPanelType::StorePanel);
    });
}
