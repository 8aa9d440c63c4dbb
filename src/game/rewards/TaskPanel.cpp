/*
 * Shows the video and level tasks as two rows, each either a progress bar with a claim button or a
 * cool-down clock. DailyTaskRules decides the state, Show puts it on the screen, and Claim pays
 * and switches the row to its clock. Update advances both clocks each frame and asks the rules for
 * a new view when one ends. Both tasks share the same code, with Index and RowOf choosing the
 * clock and the fields.
 */
#include "game/rewards/TaskPanel.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/CountdownText.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/UIEventListener.h"
#include "game/foundation/HudElements.h"
#include "game/rewards/BindPress.h"

namespace {

// The slots must match nowSeconds, which reads 0, and nowSeconds2, which reads 1.
int Index(DailyTask task) { return task == DailyTask::Video ? 0 : 1; }

} // namespace

DailyTaskRules& TaskPanel::Rules() {
    // Built at the first use and then kept, so all calls work on one rules object.
    if (!m_rules) m_rules.emplace(SaveDataCom::Instance(), eng::Clock::Current());
    return *m_rules;
}

// The row holds pointers into the panel, so writing through initSeconds changes the panel's own
// field.
TaskPanel::Row TaskPanel::RowOf(DailyTask task) {
    if (task == DailyTask::Video)
        return {&AdFillImage, &AdUndone, &btn_AdGet, &AdObj, &AdTimeObj, &AdTimeText, &initSeconds};
    return {&LevelFillImage, &LevelUndone, &btn_LevelGet, &LevelObj, &LevelTimeObj, &LevelTimeText, &initSeconds2};
}

void TaskPanel::OnCreate() {
    BindPress(*this, btn_Close, &TaskPanel::Close, "TaskPanel", "btn_Close");
    BindPress(*this, btn_AdGet, &TaskPanel::ClickAdGet, "TaskPanel", "btn_AdGet");
    BindPress(*this, btn_LevelGet, &TaskPanel::ClickLevelGet, "TaskPanel", "btn_LevelGet");
}

void TaskPanel::OnEnter() {
    PanelBase::OnEnter();
    InitAdObj();
    InitLevelObj();
}

void TaskPanel::InitAdObj() { Show(DailyTask::Video, Rules().View(DailyTask::Video)); }
void TaskPanel::InitLevelObj() { Show(DailyTask::Level, Rules().View(DailyTask::Level)); }

void TaskPanel::Show(DailyTask task, const TaskView& view) {
    const Row row = RowOf(task);
    if (view.coolingDown) {
        *row.initSeconds = view.secondsLeft;
        // Before the first tick the clock shows the time left as computed.
        SetText(*row.timeText, "Start again: " + ConverToTimeStr(view.secondsLeft));
        SetShown(*row.timeObj, true);
        SetShown(*row.obj, false);
        // On a clock already running this replaces only the count; the second in progress goes on,
        // so reopening the screen does not shift the ticks.
        m_clocks[Index(task)].Start(view.secondsLeft);
        return;
    }
    SetShown(*row.obj, true);
    SetShown(*row.timeObj, false);
    // The bar keeps its own kind of image: a sliced bar draws a shorter slice with its round end.
    if (eng::Image* fill = Live(*row.fill)) fill->SetFillAmount(view.fill);
    // Exactly one of the two shows: the claim button for a claimable task, the undone mark
    // otherwise.
    SetShown(*row.undone, !view.claimable);
    SetShown(*row.get, view.claimable);
}

void TaskPanel::ClickAdGet() { Claim(DailyTask::Video); }
void TaskPanel::ClickLevelGet() { Claim(DailyTask::Level); }

void TaskPanel::Claim(DailyTask task) {
    // Only a complete task that is not cooling down pays, so a second press pays nothing.
    const TaskClaim claim = Rules().Claim(task);
    if (!claim) return;
    ComEventCenter::Broadcast(ComEventTypeEnum::FlyCoinTween, claim.coins, true);
    const Row row = RowOf(task);
    SetShown(*row.obj, false);
    SetShown(*row.timeObj, true);
    *row.initSeconds = claim.secondsLeft;
    SetText(*row.timeText, "Start again: " + ConverToTimeStr(claim.secondsLeft));
    // The text is set either way, but the clock starts only when the claim asks for a countdown.
    if (claim.countdown) m_clocks[Index(task)].Start(claim.secondsLeft);
}

void TaskPanel::Update() {
    for (DailyTask task : {DailyTask::Video, DailyTask::Level}) {
        SecondsCountdown& clock = m_clocks[Index(task)];
        const SecondsCountdown::Step step = clock.Advance(eng::Time::deltaTime());
        // The last tick also ends the clock, so the text is written first and Show then has the
        // final say. If that view is still cooling down, Show starts the stopped clock again.
        if (step.ticked) SetText(*RowOf(task).timeText, "Start again: " + ConverToTimeStr(clock.Seconds()));
        if (step.ended) Show(task, Rules().CountdownEnded(task));
    }
}

void TaskPanel::Close() {
    if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::MenuBtn);
    PopTopPanel();
}
