// The HUD's two confirmations, RetryPanel and ReturnPanel, opened from the HUD's buttons.
#include "game/level/ConfirmPanel.h"

#include <gtest/gtest.h>

#include "DefeatFixture.h"

namespace {

// Every test begins with LoadDialogs, which puts both confirmations into the HUD's panel list as
// real panels. Their buttons can then be pressed with Release, just like the HUD's own.
class ConfirmPanelTest : public DefeatFixture {
protected:
    // The confirmation of the HUD's Retry (or Return) button, open.
    ConfirmPanel& OpenFromHud(UIManager& hud, bool retry) {
        Release(retry ? hud.btn_Retry : hud.btn_Return);
        PanelBase* top = Top();
        EXPECT_NE(top, nullptr);
        // The cast is unchecked: it relies on the HUD button having put a retry or return
        // confirmation on top of the stack, both of which derive from ConfirmPanel.
        return *static_cast<ConfirmPanel*>(top);
    }
};

TEST_F(ConfirmPanelTest, NoAndTheCloseXOnlyCloseTheConfirmation) {
    for (bool retry : {true, false})
        for (bool close : {false, true}) {
            const std::string what = std::string(retry ? "retry" : "return") + (close ? ", close" : ", no");
            UIManager& hud = LoadDialogs("7", 7);
            ConfirmPanel& dialog = OpenFromHud(hud, retry);
            ASSERT_EQ(dialog.gameObject().name(), retry ? "RetryPanel(Clone)" : "ReturnPanel(Clone)") << what;
            Release(close ? dialog.btn_Close : dialog.btn_No);
            RunFrames(30);
            EXPECT_EQ(Top(), nullptr) << what;
            EXPECT_EQ(dialog.transform().localScale().x, 0.0f) << what << ": shrunk away";
            // Loads counts from the mark set by LoadDialogs, so loads of earlier passes of the
            // loops do not show here.
            EXPECT_TRUE(Loads().empty()) << what;
            EXPECT_EQ(Scene(), "7") << what;

            // Opened again, Yes acts.
            ConfirmPanel& again = OpenFromHud(hud, retry);
            EXPECT_EQ(&again, &dialog) << what << ": the scene's one panel object";
            Release(again.btn_Yes);
            EXPECT_EQ(Loads().size(), 1u) << what;
            // Lets the load that Yes asked for finish before the next pass loads its own scene.
            RunFrames(20);
        }
}

TEST_F(ConfirmPanelTest, YesActsOncePerOpening) {
    UIManager& hud = LoadDialogs("7", 7);
    ConfirmPanel& retry = OpenFromHud(hud, true);
    Release(retry.btn_Yes);
    // No frame runs between the two presses, so the second one meets the same opening and must add
    // neither an event nor a load.
    Release(retry.btn_Yes);
    EXPECT_EQ(Sent("ClickRefreshButton", R"({"level":7})"), 1);
    EXPECT_EQ(Loads(), std::vector<int>{7});
    EXPECT_EQ(Top(), &retry) << "the retry loads from under the open confirmation";
    RunFrames(20);
    EXPECT_EQ(Scene(), "7");
    EXPECT_EQ(Top(), nullptr) << "a new scene with an empty stack";
}

// Leaving a boss fight drops the attempt's hits; restarting from it keeps them and plays the level.
TEST_F(ConfirmPanelTest, TheBossKeepsTheHitsOfAnAttemptOnlyWhenItIsRestarted) {
    struct Case {
        const char* scene;
        bool retry;
        int lastBossHp;
        const char* next;
    } cases[] = {{"Boss", false, 80, "Main"}, {"Boss", true, 70, "12"}, {"12", false, 70, "Main"}};
    for (const Case& c : cases) {
        const std::string what = std::string(c.scene) + (c.retry ? " retry" : " return");
        const bool boss = c.scene == std::string("Boss");
        // Set anew in each pass, since the pass before changed LastBossHp, and ahead of the load,
        // after which BossHp is expected to hold the 80.
        Record().BossId = 1;        // blood 100
        Record().CurrentGunId = 1;  // 10 a hit
        Record().LastBossHp = 80;   // an earlier attempt's damage
        UIManager& hud = LoadDialogs(c.scene, 12);
        if (boss) {
            EXPECT_EQ(Shared().BossHp, 80) << "the fight resumes the earlier damage";
            // Takes one hit off and stores it: 80 - 10 = 70. Return then puts the record back to
            // 80, while Retry leaves the 70.
            hud.RefreshBossHp();
        } else {
            // Out of a fight the shared value is a stale one.
            Shared().BossHp = 80;
            // The two values differ on purpose: if Return outside a fight wrote the shared value
            // back, the record would end at 80 instead of 70.
            Record().LastBossHp = 70;
        }
        ASSERT_EQ(Record().LastBossHp, 70) << what;
        ConfirmPanel& dialog = OpenFromHud(hud, c.retry);
        Release(dialog.btn_Yes);
        RunFrames(20);
        EXPECT_EQ(Record().LastBossHp, c.lastBossHp) << what;
        EXPECT_EQ(Scene(), c.next) << what;
    }
}

} // namespace
