#pragma once
#include <optional>

#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"
#include "game/rewards/DailyTaskRules.h"
#include "game/rewards/SecondsCountdown.h"

namespace eng {
class GameObject;
class Image;
class Text;
}

// The daily tasks: watch five videos (800 coins) and win five levels (120 coins), each with a bar
// of five steps, a claim button for a complete task and a day's cool-down after the claim, shown
// as a clock. Each opening reads both rows afresh; the clocks go on while the screen is closed
// (it only shrinks). The buttons act on the press.
class TaskPanel : public PanelBase {
public:
    eng::Handle<eng::GameObject> btn_Close;
    eng::Handle<eng::Image> AdFillImage;
    eng::Handle<eng::GameObject> AdUndone;
    eng::Handle<eng::GameObject> btn_AdGet;
    eng::Handle<eng::GameObject> AdObj;
    eng::Handle<eng::GameObject> AdTimeObj;
    eng::Handle<eng::Text> AdTimeText;
    eng::Handle<eng::Image> LevelFillImage;
    eng::Handle<eng::GameObject> LevelUndone;
    eng::Handle<eng::GameObject> btn_LevelGet;
    eng::Handle<eng::GameObject> LevelObj;
    eng::Handle<eng::GameObject> LevelTimeObj;
    eng::Handle<eng::Text> LevelTimeText;
    // The cool-downs' seconds as computed at the last view or claim.
    int initSeconds = 0;
    int initSeconds2 = 0;

    void OnEnter() override;
    void InitAdObj();
    void InitLevelObj();
    void ClickAdGet();
    void ClickLevelGet();
    void Close();

    // The seconds the clocks count, for the screen's own use.
    int nowSeconds() const { return m_clocks[0].Seconds(); }
    int nowSeconds2() const { return m_clocks[1].Seconds(); }

protected:
    void OnCreate() override;

private:
    // One task's fields.
    struct Row {
        eng::Handle<eng::Image>* fill;
        eng::Handle<eng::GameObject>* undone;
        eng::Handle<eng::GameObject>* get;
        eng::Handle<eng::GameObject>* obj;
        eng::Handle<eng::GameObject>* timeObj;
        eng::Handle<eng::Text>* timeText;
        int* initSeconds;
    };
    Row RowOf(DailyTask task);
    void Show(DailyTask task, const TaskView& view);
    void Claim(DailyTask task);
    void Update() override;
    DailyTaskRules& Rules();

    std::optional<DailyTaskRules> m_rules;
    SecondsCountdown m_clocks[2];
};
