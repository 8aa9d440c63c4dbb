/*
 * Turns a chapter index and the saved boss progress into texts, pictures and a star bar. An index
 * below the saved one is passed, an equal one is current and a higher one is still to come. That
 * state picks the elements shown, while the boss's picture and name are set in all three.
 */
#include "game/menu/WantedPoster.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/Live.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TableLookups.h"
#include "game/foundation/CheckedIndex.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/SafeRatio.h"

namespace {

// The star bar is a sliced fill in the kit's look, its round end kept: only its amount changes.
void SetBar(const eng::Handle<eng::Image>& bar, float amount) {
    if (eng::Image* image = Live(bar)) image->SetFillAmount(amount);
}

} // namespace

void WantedPoster::Fill(int index, LaterCoins laterCoins) {
    const SaveDataCom& record = SaveDataCom::Instance();
    // The state below is judged by `index` itself, not by the row found here. Without a row the
    // poster keeps what it last showed.
    const ChapterItem* chapter = ChapterRowOrLast(index);
    if (!chapter) return;
    const bool passed = index < record.BossId;
    const bool current = index == record.BossId;

    SetText(Title, passed ? "SUCCESS" : "WANTED");
    SetText(State, passed ? "COMPLETED" : "");
    SetShown(State, passed);
    // One object serves every chapter on the detail panel, so both states are always set.
    SetShown(CurrentCollectText, !passed);
    SetShown(TotalCollectText, !passed);
    SetShown(ReachText, passed);
    SetShown(Reward, !passed);
    if (passed) {
        SetBar(CollectFill, 1);
    } else {
        // Gathered stars count towards the current chapter only; a later one shows 0 and an empty
        // bar.
        const int stars = current ? record.GetTotalStarCount : 0;
        SetText(CurrentCollectText, std::to_string(stars));
        SetText(TotalCollectText, "/" + std::to_string(chapter->star));
        SetBar(CollectFill, current ? SafeRatio(stars, chapter->star) : 0);
        if (const std::string* box = CheckedAt(BoxList, chapter->box, "WantedPoster.BoxList"))
            if (eng::Image* image = Live(BoxImage)) image->sprite = *box;
        SetText(BoxCount, "X" + std::to_string(chapter->boxcount));
        // The current chapter's coins stay a whole number even on the detail panel; only a later
        // chapter there gets the money text.
        const bool money = !current && laterCoins == LaterCoins::Money;
        SetText(RewardCount, money ? GameManager2::GetString(static_cast<float>(chapter->coin))
                                   : std::to_string(chapter->coin));
    }
    if (eng::Image* icon = Live(Icon)) icon->sprite = "UI/Wanted/wantedbg_" + std::to_string(chapter->boss);
    const HeroItem* boss = HeroRowOrFallback(chapter->boss);
    SetText(Name, boss ? boss->name : std::string());
}
