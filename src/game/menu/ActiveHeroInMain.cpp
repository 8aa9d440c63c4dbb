/*
 * Keeps the offer period going: the countdown starts from the end stored in the record, advances
 * by frame time and is started again when it runs out.
 */
#include "game/menu/ActiveHeroInMain.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/foundation/SaveDataCom.h"
#include "game/menu/OfferRules.h"

namespace {

int SecondsToPeriodEnd() {
    return OfferRules::SecondsLeft(SaveDataCom::Instance().EndActiveDay, eng::Clock::Current().Now());
}

} // namespace

void ActiveHeroInMain::Awake() {
    eng::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    root->transform().SetLocalScale({0, 0, 0});
    initSeconds = nowSeconds = SecondsToPeriodEnd();
    m_countdown.Start(nowSeconds);
}

void ActiveHeroInMain::Update() {
    const SecondsCountdown::Step step = m_countdown.Advance(eng::Time::deltaTime());
    if (step.ticked) nowSeconds = m_countdown.Seconds();
    if (step.ended) RefreshActive();
}

void ActiveHeroInMain::RefreshActive() {
    // The new period goes into the record first, because the seconds below are worked out from the
    // record's EndActiveDay.
    OfferRules::StartNewPeriod(SaveDataCom::Instance(), eng::Clock::Current().Now());
    nowSeconds = SecondsToPeriodEnd();
    m_countdown.Start(nowSeconds);
}
