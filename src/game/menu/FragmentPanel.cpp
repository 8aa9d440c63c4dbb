/*
 * Draws the ten fragment pools with their merge buttons, switches between the two tabs, runs
 * merges and animates bought fragments into their pool. RefreshAll redraws the texts and buttons
 * from the save record; OnEnter, Merge and a finished count-up go through it. A purchase arrives
 * as an event: Fly schedules copies to be made, sent and cleared, an arriving copy calls Landed,
 * and Landed counts the text up to the new pool. m_flying and m_counting carry that state between
 * the delayed calls, per kind and colour. Colours run 0..4 here, while the merge rules and the
 * record take 1..5.
 */
#include "game/menu/FragmentPanel.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/async/Routine.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/CheckedIndex.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/ScenePart.h"
#include "game/menu/FragmentShopRules.h"
#include "game/rewards/BindPress.h"

namespace {

// Must match the literal 5 in the header's arrays, which are indexed by colour without a further
// check.
constexpr int Colours = 5;
// Caps the animation only: buying 40 fragments flies 10 copies, and the counter still rises by 40
// because it reads the record.
constexpr int MaxCopies = 10;
constexpr double CopyEvery = 0.04;
constexpr float SpreadSeconds = 0.2f;
constexpr double FlightWait = 0.1;
constexpr double SendEvery = 0.06;
constexpr float FlightSeconds = 0.5f;
constexpr float PulseSeconds = 0.2f;
constexpr float CountSeconds = 0.2f;
// Both ends are included in the roll, so an axis gets one of 300 whole offsets.
constexpr int SpreadMin = -150;
constexpr int SpreadMax = 149;

// First index into m_flying and m_counting, which hold two kinds.
std::size_t K(CapsuleKind kind) { return kind == CapsuleKind::Hero ? 0 : 1; }

} // namespace

// The arrays hold pointers to the members, so only the chosen handle is copied. Their order is the
// colour index: Gun with colour 3 gives GoldGunText1. A colour outside 0..4 gives an empty handle.
eng::Handle<eng::Text> FragmentPanel::PoolText(CapsuleKind kind, int colour) const {
    const std::array<const eng::Handle<eng::Text>*, Colours> hero{&GreenHeroText1, &BlueHeroText1, &PurpleHeroText1,
                                                                  &GoldHeroText1, &RedHeroText1};
    const std::array<const eng::Handle<eng::Text>*, Colours> gun{&GreenGunText1, &BlueGunText1, &PurpleGunText1,
                                                                 &GoldGunText1, &RedGunText1};
    if (colour < 0 || colour >= Colours) return {};
    return *(kind == CapsuleKind::Hero ? hero : gun)[static_cast<std::size_t>(colour)];
}

// Same order and same range rule as PoolText, so one colour index addresses a text and its button.
eng::Handle<eng::GameObject> FragmentPanel::MergeButton(CapsuleKind kind, int colour) const {
    const std::array<const eng::Handle<eng::GameObject>*, Colours> hero{&MergeGreenHero, &MergeBlueHero, &MergePurpleHero,
                                                                        &MergeGoldHero, &MergeRedHero};
    const std::array<const eng::Handle<eng::GameObject>*, Colours> gun{&MergeGreenGun, &MergeBlueGun, &MergePurpleGun,
                                                                       &MergeGoldGun, &MergeRedGun};
    if (colour < 0 || colour >= Colours) return {};
    return *(kind == CapsuleKind::Hero ? hero : gun)[static_cast<std::size_t>(colour)];
}

// Builds the part after the pool amount in the format RefreshAll uses, so the text does not change
// shape when a count-up ends. A rarity without a table row shows a cost of 0.
std::string FragmentPanel::CostSuffix(CapsuleKind kind, int colour) const {
    GameManager2* shared = GameManager2::Instance();
    if (!shared) return "/";
    const FragmentShopRules rules(SaveDataCom::Instance(), *shared, eng::Clock::Current());
    const std::optional<int> cost = rules.MergeCost(kind, colour + 1);
    return "/" + GameManager2::GetString(static_cast<float>(cost.value_or(0)));
}

void FragmentPanel::OnCreate() {
    using P = FragmentPanel;
    // The shop's buttons act on the press, with no press effect and no sound.
    BindPress<P>(*this, TovikBtn, &P::ClickTovik, "FragmentPanel", "TovikBtn");
    BindPress<P>(*this, GunBtn, &P::ClickGun, "FragmentPanel", "GunBtn");
    BindPress<P>(*this, CloseBtn, &P::Close, "FragmentPanel", "CloseBtn");
    // The callbacks can outlive the panel, so they hold a handle and look it up again on each
    // press instead of capturing this.
    const eng::Handle<P> self(this);
    for (CapsuleKind kind : {CapsuleKind::Hero, CapsuleKind::Gun})
        for (int colour = 0; colour < Colours; ++colour) {
            eng::GameObject* button = Live(MergeButton(kind, colour));
            if (!button) {
                LogMissingPart("FragmentPanel", gameObject(), "a merge button", "that colour cannot be merged");
                // One missing button costs only its own colour; the loop still binds the others.
                continue;
            }
            UIEventListener::BindPress(*button, [self, kind, colour](eng::GameObject&) {
                // The loop's colour is 0-based and Merge takes a rarity, hence the added one: red
                // is colour 4 and rarity 5.
                if (P* panel = Live(self)) panel->Merge(kind, colour + 1);
            });
        }
    ComEventCenter::AddListener(ComEventTypeEnum::FlyHeroFragment2, this, &P::FlyHeroFragment2);
    ComEventCenter::AddListener(ComEventTypeEnum::FlyGunFragment2, this, &P::FlyGunFragment2);
    m_listening = true;
}

void FragmentPanel::OnDestroy() {
    // The flag is set only after both listeners are added in OnCreate, so a panel that never got
    // that far has nothing to remove.
    if (!m_listening) return;
    ComEventCenter::RemoveListener(ComEventTypeEnum::FlyHeroFragment2, this, &FragmentPanel::FlyHeroFragment2);
    ComEventCenter::RemoveListener(ComEventTypeEnum::FlyGunFragment2, this, &FragmentPanel::FlyGunFragment2);
}

void FragmentPanel::OnEnter() {
    PanelBase::OnEnter();
    // The pools are drawn first, the rows then go back to one step, and the last counts are taken
    // from the record. A pool of 12 at this point makes a later purchase of 5 count from 12 to 17.
    RefreshAll();
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshFranmentItem);
    ResetLastCount(CapsuleKind::Hero);
    ResetLastCount(CapsuleKind::Gun);
}

void FragmentPanel::RefreshAll() {
    GameManager2* shared = GameManager2::Instance();
    if (!shared) {
        LogMissingInScene("FragmentPanel", RunningSceneName(), "shared game state (GameManager2)",
                          "the pools are not shown");
        return;
    }
    const FragmentShopRules rules(SaveDataCom::Instance(), *shared, eng::Clock::Current());
    for (CapsuleKind kind : {CapsuleKind::Hero, CapsuleKind::Gun})
        for (int colour = 0; colour < Colours; ++colour) {
            // Merge rules are asked by rarity (colour + 1), but Pool takes the colour itself.
            const int cost = rules.MergeCost(kind, colour + 1).value_or(0);
            SetText(PoolText(kind, colour), GameManager2::GetString(static_cast<float>(rules.Pool(kind, colour))) + "/" +
                                                GameManager2::GetString(static_cast<float>(cost)));
            const bool canMerge = rules.CanMerge(kind, colour + 1);
            SetShown(MergeButton(kind, colour), canMerge);
            // The greyed button beside it says what it will do once the pool suffices.
            if (eng::GameObject* button = Live(MergeButton(kind, colour)))
                if (eng::GameObject* pool = button->transform().parent())
                    if (eng::GameObject* notYet = pool->Find("NotYet")) notYet->SetActive(!canMerge);
        }
}

void FragmentPanel::ResetLastCount(CapsuleKind kind) {
    SaveDataCom& record = SaveDataCom::Instance();
    // Has to be a reference: the loop writes through it into the member array.
    auto& last = kind == CapsuleKind::Hero ? lastHeroFragmentCount : lastGunFragmentCount;
    for (int colour = 0; colour < Colours; ++colour)
        last[static_cast<std::size_t>(colour)] =
            kind == CapsuleKind::Hero ? record.HeroFragment(colour + 1) : record.GunFragment(colour + 1);
}

// Sets both tabs in full instead of toggling, so pressing the tab that is already open changes
// nothing.
void FragmentPanel::ClickTovik() {
    if (eng::Image* bg = Live(TovikTopBg)) bg->SetEnabled(true);
    if (eng::Image* bg = Live(GunTopBg)) bg->SetEnabled(false);
    SetShown(HeroFrament, true);
    SetShown(HeroPage, true);
    SetShown(GunFrament, false);
    SetShown(GunPage, false);
}

void FragmentPanel::ClickGun() {
    if (eng::Image* bg = Live(TovikTopBg)) bg->SetEnabled(false);
    if (eng::Image* bg = Live(GunTopBg)) bg->SetEnabled(true);
    SetShown(HeroFrament, false);
    SetShown(HeroPage, false);
    SetShown(GunFrament, true);
    SetShown(GunPage, true);
}

void FragmentPanel::Close() { PopTopPanel(); }

void FragmentPanel::ClickMergeHero(int raity) { Merge(CapsuleKind::Hero, raity); }
void FragmentPanel::ClickMergeGun(int raity) { Merge(CapsuleKind::Gun, raity); }

// Both the merge buttons and the public click methods end here. A successful merge has already
// spent the pool by the time the panel redraws and the reward panel is pushed on top.
void FragmentPanel::Merge(CapsuleKind kind, int raity) {
    GameManager2* shared = GameManager2::Instance();
    if (!shared) return;
    FragmentShopRules rules(SaveDataCom::Instance(), *shared, eng::Clock::Current());
    // The rule looks at the pool and the candidates before it spends: a button drawn before the
    // pool fell, or a rarity without items, spends nothing.
    const CapsuleMerge merged = rules.Merge(kind, raity);
    if (!merged) {
        // A refusal can mean that the button was out of date, so the redraw brings texts and
        // buttons back in line with the record.
        RefreshAll();
        return;
    }
    const ComEventTypeEnum redPoint =
        kind == CapsuleKind::Hero ? ComEventTypeEnum::SetTovikRedPoint : ComEventTypeEnum::SetGunRedPoint;
    ComEventCenter::Broadcast(redPoint, true);
    if (!merged.owned) ComEventCenter::Broadcast(redPoint, true);
    RefreshAll();
    PushPanel(ComPanelType::CapsuleRewardPanel);
}

void FragmentPanel::FlyHeroFragment2(int count, int colour) { Fly(CapsuleKind::Hero, count, colour); }
void FragmentPanel::FlyGunFragment2(int count, int colour) { Fly(CapsuleKind::Gun, count, colour); }

// Plans the whole flight at once as named delayed calls: one make and one send per copy, then a
// single clear. Nothing here changes the pool, since the seller has already granted the fragments.
void FragmentPanel::Fly(CapsuleKind kind, int count, int colour) {
    const auto& templates = kind == CapsuleKind::Hero ? FlyHeroFragmentList : FlyGunFragmentList;
    const auto& targets = kind == CapsuleKind::Hero ? FlyHeroTargetList : FlyGunTargetList;
    const eng::Handle<eng::GameObject>* icon = CheckedAt(templates, colour, "FragmentPanel.FlyFragmentList");
    const eng::Handle<eng::GameObject>* target = CheckedAt(targets, colour, "FragmentPanel.FlyTargetList");
    eng::GameObject* parent = Live(kind == CapsuleKind::Hero ? TovikFlyReward : GunFlyReward);
    // A count of zero or less leaves no copies and returns below without a log entry.
    const int copies = std::min(count, MaxCopies);
    if (copies <= 0 || !icon || !target || !Live(*icon) || !Live(*target) || !parent) {
        if (copies > 0)
            LogMissingPart("FragmentPanel", gameObject(), "a fly-in icon, target or parent", "the fragments do not fly");
        return;
    }
    const eng::Handle<FragmentPanel> self(this);
    const std::size_t k = K(kind);
    const std::size_t c = static_cast<std::size_t>(colour);
    // The pointers from CheckedAt lead into the panel's lists, so the handles are copied for the
    // calls that run later.
    const eng::Handle<eng::GameObject> from = *icon;
    const eng::Handle<eng::GameObject> to = *target;
    const eng::Handle<eng::GameObject> under(parent);
    // Keeps the call names apart by kind and colour: the first gold gun copy is made under
    // Fly1_3_make0.
    const std::string tag = "Fly" + std::to_string(k) + "_" + std::to_string(c) + "_";
    for (int i = 0; i < copies; ++i)
        eng::Invoke(*this, tag + "make" + std::to_string(i), i * CopyEvery, [self, from, under, k, c] {
            FragmentPanel* panel = Live(self);
            eng::GameObject* source = Live(from);
            eng::GameObject* into = Live(under);
            if (!panel || !source || !into) return;
            // Read when the copy is made, not when the flight is planned, so a template that has
            // moved meanwhile is followed.
            const eng::Vec3 start = source->transform().position();
            eng::GameObject* copy = eng::Instantiate(*source, into, eng::InstantiateOptions{true});
            copy->transform().SetPosition(start);
            copy->transform().SetLocalScale(panel->startScale);
            // The spread is in canvas units; the copy's parent scales them into the world.
            const eng::Vec3 unit = into->transform().lossyScale();
            const eng::Vec3 spread{static_cast<float>(eng::Random::RangeInclusive(SpreadMin, SpreadMax)) * unit.x,
                                   static_cast<float>(eng::Random::RangeInclusive(SpreadMin, SpreadMax)) * unit.y, 0};
            eng::Tweens::Move(*copy, start + spread, SpreadSeconds);
            // Activated after position and scale are set.
            copy->SetActive(true);
            // The send step finds its copy by position in this list, so copies must be added in
            // the order they are made.
            panel->m_flying[k][c].emplace_back(copy);
        });
    // Ten copies are made from 0 to 0.36 s, sent from 0.5 to 1.04 s, and the last lands at 1.54 s.
    const double flight = copies * CopyEvery + FlightWait;
    for (int i = 0; i < copies; ++i)
        eng::Invoke(*this, tag + "send" + std::to_string(i), flight + i * SendEvery, [self, to, k, c, i, kind] {
            FragmentPanel* panel = Live(self);
            eng::GameObject* aim = Live(to);
            // The list is shorter than planned if a make step gave up, so the index is checked
            // before use.
            if (!panel || !aim || static_cast<std::size_t>(i) >= panel->m_flying[k][c].size()) return;
            eng::GameObject* copy = Live(panel->m_flying[k][c][static_cast<std::size_t>(i)]);
            if (!copy) return;
            eng::Tweens::Move(*copy, aim->transform().position(), FlightSeconds).SetEase(eng::Ease::InQuart);
            // Move and scale share duration and easing, so the copy reaches its final size on
            // arrival. Only the scale tween carries the completion, which makes Landed run once
            // per copy.
            eng::Tweens::Scale(*copy, panel->endScale, FlightSeconds).SetEase(eng::Ease::InQuart).OnComplete([self, kind, c] {
                // The sound does not depend on the panel, so it plays even if the panel is gone by
                // then.
                if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::GainPart);
                if (FragmentPanel* p = Live(self)) p->Landed(kind, static_cast<int>(c));
            });
        });
    // Runs one send interval after the last planned landing, at 1.6 s for ten copies, so the
    // copies are not destroyed before their tweens have finished.
    eng::Invoke(*this, tag + "clear", flight + (copies - 1) * SendEvery + FlightSeconds + SendEvery, [self, k, c] {
        FragmentPanel* panel = Live(self);
        if (!panel) return;
        // Copies already gone give null from Live and are skipped; the list is emptied either way,
        // so the next flight starts at index 0.
        for (const auto& handle : panel->m_flying[k][c])
            if (eng::GameObject* copy = Live(handle)) eng::Destroy(copy);
        panel->m_flying[k][c].clear();
    });
}

// Called for each arriving copy. The text swells to vec12 and shrinks back to 1, and the count-up
// starts unless one is already running for this kind and colour.
void FragmentPanel::Landed(CapsuleKind kind, int colour) {
    const eng::Handle<eng::Text> handle = PoolText(kind, colour);
    eng::Text* text = Live(handle);
    if (!text) return;
    eng::Tweens::Scale(text->gameObject(), vec12, PulseSeconds).SetEase(eng::Ease::OutQuad).OnComplete([handle] {
        if (eng::Text* t = Live(handle)) eng::Tweens::Scale(t->gameObject(), 1.0f, PulseSeconds).SetEase(eng::Ease::Linear);
    });
    const std::size_t k = K(kind);
    const std::size_t c = static_cast<std::size_t>(colour);
    // The first copy to land counts the text up; the later ones only pulse it.
    if (m_counting[k][c]) return;
    const int from = (kind == CapsuleKind::Hero ? lastHeroFragmentCount : lastGunFragmentCount)[c];
    SaveDataCom& record = SaveDataCom::Instance();
    const int pool = kind == CapsuleKind::Hero ? record.HeroFragment(colour + 1) : record.GunFragment(colour + 1);
    // The text already stands at the pool, so there is nothing to count and the flag stays clear.
    if (from == pool) return;
    m_counting[k][c] = true;
    const std::string suffix = CostSuffix(kind, colour);
    // The tween calls the getter and setter after this method has returned, so the running value
    // they share must live on the heap.
    auto value = std::make_shared<float>(static_cast<float>(from));
    const eng::Handle<FragmentPanel> self(this);
    eng::Tweens::To(
        text, [value] { return *value; },
        [value, handle, suffix](float v) {
            *value = v;
            // Rounded down so only whole fragments show: between 12 and 17, a value of 14.6 reads
            // as 14.
            SetText(handle, GameManager2::GetString(std::floor(v)) + suffix);
        },
        static_cast<float>(pool), CountSeconds)
        .OnComplete([self, kind, k, c] {
            FragmentPanel* panel = Live(self);
            if (!panel) return;
            // Clearing the flag lets the next purchase count again. The new pool then becomes the
            // starting point, and the redraw shows a merge button that the larger pool now pays
            // for.
            panel->m_counting[k][c] = false;
            panel->ResetLastCount(kind);
            panel->RefreshAll();
        });
}
