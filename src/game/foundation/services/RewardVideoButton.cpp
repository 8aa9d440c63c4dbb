/*
 * Carries a video button's press through to its reward by way of flags kept in one slot per button
 * label. A request fills the slot and asks AdManager for the video; the reward notice sets the
 * first flag, and the close notice turns it into the second. Update, called each frame, runs the
 * grants that are due and then advances the double-tap guard. Putting the grant off to Update
 * keeps the screen's reward code out of the ad callbacks.
 */
#include "game/foundation/services/RewardVideoButton.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/services/NetworkReachability.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/Live.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/services/AdManager.h"
#include "game/foundation/services/FBLogManager.h"
#include "game/foundation/services/Language.h"
#include "game/foundation/SaturatingAdd.h"

#include <algorithm>

// A copied screen has asked for nothing yet.
RewardVideoButton::RewardVideoButton(const RewardVideoButton&) {}

// A refused tap leaves m_time1 alone, so repeated tapping does not prolong the guard.
bool RewardVideoButton::TakeGuard() {
    if (m_clickAdBtn) return false;
    m_clickAdBtn = true;
    return true;
}

// The && stops a guarded press before Request, so it sends no click event and leaves the stored
// grant as it was.
bool RewardVideoButton::Press(eng::Component& owner, const Button& button, Grant grant, Condition stillDue) {
    return TakeGuard() && Request(owner, button, std::move(grant), std::move(stillDue));
}

bool RewardVideoButton::Request(eng::Component& owner, const Button& button, Grant grant, Condition stillDue) {
    Slot& slot = SlotOf(button);
    // Rows can share a label, as FailPass and HostageDiePass do, so the row is rewritten at each
    // request; otherwise the ad-task choice of the earlier one would stay.
    slot.button = button;
    slot.grant = std::move(grant);
    slot.stillDue = std::move(stillDue);
    FBLogManager::LogClickAdButtonEvent(button.label);

    // The callbacks outlive nothing: they come back only while the owner (and so this member) lives.
    const eng::Handle<eng::Component> alive(&owner);
    // The callbacks capture the label rather than the slot, because a slot added later may move
    // the vector's elements.
    const std::string label = button.label;
    AdManager* ads = AdManager::Instance();
    // A missing AdManager counts as a refusal and leads to the same toasts.
    const bool started =
        ads && ads->ShowRewardAd(
                   button.placement, [this, alive, label] { if (Live(alive)) OnReward(label); },
                   [this, alive, label] { if (Live(alive)) OnClose(label); });
    if (started) return true;
    if (GameManager2* shared = GameManager2::Instance()) {
        if (eng::NetworkReachability::Current().IsReachable())
            shared->ShowTips(Language::AdNotReady);
        else
            shared->ShowTips2(Language::NoNet);
    }
    return false;
}

void RewardVideoButton::OnReward(const std::string& label) {
    const std::size_t i = IndexOf(label);
    // A label without a slot is ignored.
    if (i == m_slots.size()) return;
    m_slots[i].getAdReward1 = true;
    FBLogManager::LogShowAdVideoSuccessEvent(label);
}

void RewardVideoButton::OnClose(const std::string& label) {
    const std::size_t i = IndexOf(label);
    if (i == m_slots.size()) return;
    Slot& slot = m_slots[i];
    // No grant will follow here, so time and music are restored now instead of in RunGrant.
    if (!slot.getAdReward1) {
        RestoreTimeAndMusic();
        return;
    }
    slot.getAdReward = true;
    // Used up here, so a later close without a new reward notice grants nothing.
    slot.getAdReward1 = false;
}

void RewardVideoButton::Update() {
    // By index: a grant may ask for another video and so add a slot.
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].getAdReward) RunGrant(i);
    // Grants run first, so they do not wait for the guard. The limit must be exceeded: with frames
    // of 0.5 s the sum is 1.0 after two, and the third clears it.
    if (!m_clickAdBtn) return;
    m_time1 += eng::Time::deltaTime();
    if (m_time1 > GuardSeconds) ClearGuard();
}

void RewardVideoButton::RunGrant(std::size_t index) {
    RestoreTimeAndMusic();
    // Cleared before the grant so that it runs once, even when stillDue refuses it. The slot is
    // then copied because the grant may request another video, which can overwrite this slot or
    // reallocate the vector.
    m_slots[index].getAdReward = false;
    const Slot slot = m_slots[index];
    // The screen may have been claimed some other way between the close and this frame.
    if (slot.stillDue && !slot.stillDue()) return;
    if (slot.button.sendsRewardEvent) FBLogManager::LogGetAdVideoRewardEvent(slot.button.label);
    if (slot.button.countsAdTask) {
        SaveDataCom& record = SaveDataCom::Instance();
        if (!record.AdTaskCD) record.WatchAdCount = SaturatingAdd(record.WatchAdCount, 1);
    }
    // Runs last, after the event and the task count.
    if (slot.grant) slot.grant();
}

void RewardVideoButton::ClearGuard() {
    m_clickAdBtn = false;
    m_time1 = 0;
}

bool RewardVideoButton::RewardReceived(const Button& button) const {
    const Slot* slot = FindSlot(button);
    return slot && slot->getAdReward1;
}

bool RewardVideoButton::GrantDue(const Button& button) const {
    const Slot* slot = FindSlot(button);
    return slot && slot->getAdReward;
}

void RewardVideoButton::RestoreTimeAndMusic() {
    eng::Time::SetTimeScale(1.0f);
    if (ComAudio* audio = ComAudio::instance()) audio->ResumeBGM();
}

// Compares the text of the labels, not their pointers; without a match the result equals
// m_slots.size(), which callers must test before indexing.
std::size_t RewardVideoButton::IndexOf(const std::string_view label) const {
    auto it = std::find_if(m_slots.begin(), m_slots.end(), [&](const Slot& s) { return s.button.label == label; });
    return static_cast<std::size_t>(it - m_slots.begin());
}

const RewardVideoButton::Slot* RewardVideoButton::FindSlot(const Button& button) const {
    const std::size_t i = IndexOf(button.label);
    return i < m_slots.size() ? &m_slots[i] : nullptr;
}

// The returned reference holds only until another slot is added. Slots are never removed, so each
// label keeps its index.
RewardVideoButton::Slot& RewardVideoButton::SlotOf(const Button& button) {
    const std::size_t i = IndexOf(button.label);
    if (i < m_slots.size()) return m_slots[i];
    m_slots.push_back(Slot{button, {}, {}});
    return m_slots.back();
}
