/*
 * Settles a beaten chapter in OnCreate and then plays the poster animation, which changes nothing
 * in the save record. The texts are filled from the record first, then coins and boxes are added,
 * and last the stars are spent and BossId moves on, so the order of those steps decides what the
 * player sees. The animation is a chain of tween completions: title, hole, poster up, poster back,
 * next hole. Each link looks the panel up through a handle and stops if it is gone.
 */
#include "game/level/PassChapterPanel.h"
#include "game/foundation/LevelContract.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/Live.h"
#include "game/foundation/PanelManager.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TableLookups.h"
#include "game/foundation/services/FBLogManager.h"
#include "game/foundation/CheckedIndex.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/PanelSteps.h"
#include "game/foundation/SafeRatio.h"
#include "game/foundation/SaturatingAdd.h"

namespace {

// One stamp takes 0.3 s for the hole and twice 0.05 s for the poster, 0.4 s in all. With the 0.5 s
// title in front, the three holes are done after about 1.7 s.
constexpr float HoleSeconds = 0.3f;
constexpr float ShakeSeconds = 0.05f;
const eng::Vec3 PosterBig{0.72f, 0.72f, 1.0f};
const eng::Vec3 PosterNormal{0.67f, 0.67f, 1.0f};

std::string Money(int amount) { return GameManager2::GetString(static_cast<float>(amount)); }

void PlayZuoLun() {
    if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::ZuoLun);
}

// The chapter's boxes go to the counter of its kind and light that kind's badge; a kind the game
// does not know pays iron.
void PayBoxes(SaveDataCom& record, int kind, int count) {
    // The badge flag is set whatever the count is, so a chapter with a boxcount of 0 still lights
    // it.
    switch (kind) {
    case 0:
        record.GoldBoxCount = SaturatingAdd(record.GoldBoxCount, count);
        record.GetNewGoldBox = true;
        break;
    case 1:
        record.SilverBoxCount = SaturatingAdd(record.SilverBoxCount, count);
        record.GetNewSilverBox = true;
        break;
    default:
        record.IronBoxCount = SaturatingAdd(record.IronBoxCount, count);
        record.GetNewIronBox = true;
        break;
    }
}

} // namespace

void PassChapterPanel::OnCreate() {
    SaveDataCom& record = SaveDataCom::Instance();
    // Looked up while BossId still names the beaten chapter; the last line of this method advances
    // it.
    const ChapterItem* chapter = ChapterRowOrLast(record.BossId);
    const HeroItem* boss = chapter ? HeroRowOrFallback(chapter->boss) : nullptr;
    FBLogManager::LogBossLevelEvent(boss ? boss->name : std::string(), 1);

    // Written before the payment below, so these two texts start with the totals from before this
    // chapter's reward.
    SetText(TopCoinText, Money(record.TotalGoldCount));
    SetText(TopDiamondText, Money(record.TotalDiamondCount));
    WireRelease(*this, btn_Get, &PassChapterPanel::Close);

    SetText(Title, "WANTED");
    SetText(CurrentCollectText, std::to_string(record.GetTotalStarCount));
    if (chapter) {
        if (eng::GameObject* poster = Live(Wanted))
            if (eng::Image* picture = poster->GetComponent<eng::Image>())
                picture->sprite = "UI/Wanted/wantedbg_" + std::to_string(chapter->boss);
        SetText(TotalCollectText, "/" + std::to_string(chapter->star));
        SetFill(CollectFill, SafeRatio(record.GetTotalStarCount, chapter->star));
        // A box kind without an entry in BoxList leaves the picture as the scene set it; the boxes
        // are paid all the same.
        if (const std::string* box = CheckedAt(BoxList, chapter->box, "PassChapterPanel.BoxList"))
            if (eng::Image* image = Live(BoxImage)) image->sprite = *box;
        SetText(BoxCount, "X" + std::to_string(chapter->boxcount));
        SetText(RewardCount, Money(chapter->coin));

        record.TotalGoldCount = SaturatingAdd(record.TotalGoldCount, chapter->coin);
        PayBoxes(record, chapter->box, chapter->boxcount);
    }

    PlayZuoLun();
    // The first hole waits for the title. When the scene has no title the stamps start at once, so
    // the chain does not depend on it.
    if (eng::GameObject* title = Live(VectoryWenZi)) {
        const eng::Handle<PassChapterPanel> self(this);
        eng::Tweens::Scale(*title, eng::Vec3{1.14f, 1.14f, 0.0f}, 0.5f).SetEase(eng::Ease::InOutQuad).OnComplete([self] {
            if (PassChapterPanel* panel = Live(self)) panel->OneGunPointTween();
        });
    } else {
        OneGunPointTween();
    }

    // Stars beyond the requirement count toward the next chapter.
    if (chapter) record.GetTotalStarCount = SaturatingAdd(record.GetTotalStarCount, -static_cast<long long>(chapter->star));
    record.BossId = SaturatingAdd(record.BossId, 1);
}

void PassChapterPanel::OnEnter() {
    PanelBase::OnEnter();
    isClickBtn = false;
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTopMessage);
}

// The guard keeps a second release from popping another panel and loading the scene twice; OnEnter
// clears it. Closing does not wait for the stamps, and nothing is lost by that because the reward
// was booked in OnCreate.
void PassChapterPanel::Close() {
    if (isClickBtn) return;
    isClickBtn = true;
    PopTopPanel();
    LoadSceneSoon(LevelContract::SceneNewChapteb);
}

// Shows one hole and passes `index` on, which tells the end of the poster shake which hole comes
// next. A missing hole goes straight to the shake, so the later holes still appear.
void PassChapterPanel::Stamp(const eng::Handle<eng::GameObject>& hole, int index) {
    eng::GameObject* go = Live(hole);
    if (!go) {
        WantedBigTween(index);
        return;
    }
    go->SetActive(true);
    const eng::Handle<PassChapterPanel> self(this);
    eng::Tweens::Scale(*go, 1.0f, HoleSeconds).SetEase(eng::Ease::InSine).OnComplete([self, index] {
        if (PassChapterPanel* panel = Live(self)) panel->WantedBigTween(index);
    });
    // Runs beside the scale for the same 0.3 s. Only the scale's completion drives the chain, so a
    // hole without an image still leads on.
    if (eng::Image* image = go->GetComponent<eng::Image>()) FadeTo(*image, 1, HoleSeconds);
}

// Plays no sound itself, unlike the next two: OnCreate has already played it as the title starts
// to scale.
void PassChapterPanel::OneGunPointTween() { Stamp(GunPoint1, 1); }

void PassChapterPanel::TwoGunPointTween() {
    PlayZuoLun();
    Stamp(GunPoint2, 2);
}

void PassChapterPanel::ThreeGunPointTween() {
    PlayZuoLun();
    Stamp(GunPoint3, 3);
}

void PassChapterPanel::WantedBigTween(int index) {
    eng::GameObject* poster = Live(Wanted);
    if (!poster) return;
    const eng::Handle<PassChapterPanel> self(this);
    eng::Tweens::Scale(*poster, PosterBig, ShakeSeconds).OnComplete([self, index] {
        if (PassChapterPanel* panel = Live(self)) panel->WantedNoumalTween(index);
    });
}

void PassChapterPanel::WantedNoumalTween(int index) {
    eng::GameObject* poster = Live(Wanted);
    if (!poster) return;
    const eng::Handle<PassChapterPanel> self(this);
    eng::Tweens::Scale(*poster, PosterNormal, ShakeSeconds).OnComplete([self, index] {
        PassChapterPanel* panel = Live(self);
        if (!panel) return;
        // After hole 3 neither case matches, and the sequence ends with the poster back at its
        // normal scale.
        if (index == 1) panel->TwoGunPointTween();
        else if (index == 2) panel->ThreeGunPointTween();
    });
}
