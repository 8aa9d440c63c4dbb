/*
 * Moves or switches off UI triggers under a small marker and checks which side hears an enter or
 * exit, in what order and how often. The posters and the marker all carry a Poster, whose handlers
 * append to one shared log and rescale their own object when the other is tagged "Head". A test
 * changes the layout or a trigger, runs frames so that the overlaps are worked out again, then
 * compares the log, clearing it where a step must be seen alone.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/UiTrigger.h"

using namespace eng;
using uitest::UiFixture;
using Seq = std::vector<std::string>;

namespace {

/// A poster that grows while the "Head" marker is over it, and records what it hears.
struct Poster : Component, IUiTriggerHandler {
    // One log for both sides of a pair, so it also shows who was told first. Being static it
    // outlives a test, hence the clear in SetUp.
    static Seq& Log() {
        static Seq log;
        return log;
    }
    void OnUiTriggerEnter(UiTrigger& other) override {
        Log().push_back(gameObject().name() + ".Enter(" + other.gameObject().name() + ")");
        if (other.gameObject().CompareTag("Head")) transform().SetLocalScale({0.87f, 0.87f, 1});
    }
    void OnUiTriggerExit(UiTrigger& other) override {
        Log().push_back(gameObject().name() + ".Exit(" + other.gameObject().name() + ")");
        if (other.gameObject().CompareTag("Head")) transform().SetLocalScale({0.8f, 0.8f, 1});
    }
};

/// Three 300-wide posters 400 apart on a strip; the marker is a small square at the centre.
class UiTriggerTest : public UiFixture {
protected:
    // At scale 0.8 a poster is 240 wide, so centres 400 apart leave gaps of 160, ample for the
    // 20-wide marker. The marker's trigger is added after the posters' triggers.
    void SetUp() override {
        UiFixture::SetUp();
        Poster::Log().clear();
        strip = MakeRect(canvas, "Content", {0, 0}, {100, 100});
        for (int i = 0; i < 3; ++i) {
            GameObject* p = MakeRect(strip, "P" + std::to_string(i), {400.0f * i, 0}, {300, 400});
            p->transform().SetLocalScale({0.8f, 0.8f, 1});
            p->AddComponent<UiTrigger>();
            p->AddComponent<Poster>();
            posters.push_back(p);
        }
        head = MakeRect(canvas, "Head", {0, 0}, {20, 20});
        head->SetTag("Head");
        head->AddComponent<UiTrigger>();
        head->AddComponent<Poster>();
    }
    void MoveStrip(float x) { strip->GetComponent<RectTransform>()->SetAnchoredPosition({x, 0}); }
    GameObject* strip = nullptr;
    GameObject* head = nullptr;
    std::vector<GameObject*> posters;
};

TEST_F(UiTriggerTest, OverlapsStartAndEndAsTheStripMoves) {
    RunFrames(1);
    EXPECT_EQ(Poster::Log(), (Seq{"P0.Enter(Head)", "Head.Enter(P0)"}));
    EXPECT_EQ(posters[0]->transform().localScale().x, 0.87f);
    RunFrames(3);
    EXPECT_EQ(Poster::Log().size(), 2u) << "a lasting overlap is reported once";

    Poster::Log().clear();
    MoveStrip(-200); // the marker sits in the gap between P0 and P1
    RunFrames(1);
    EXPECT_EQ(Poster::Log(), (Seq{"P0.Exit(Head)", "Head.Exit(P0)"}));
    Poster::Log().clear();
    // P1 stands at 400 on the strip, so -400 brings it to the centre, under the marker.
    MoveStrip(-400);
    RunFrames(1);
    EXPECT_EQ(Poster::Log(), (Seq{"P1.Enter(Head)", "Head.Enter(P1)"}));
    EXPECT_EQ(posters[0]->transform().localScale().x, 0.8f);
    EXPECT_EQ(posters[1]->transform().localScale().x, 0.87f);
}

TEST_F(UiTriggerTest, SwitchingATriggerOffEndsItsOverlaps) {
    RunFrames(1);
    Poster::Log().clear();
    posters[0]->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(Poster::Log(), (Seq{"Head.Exit(P0)"})) << "only the side still active hears it";

    // Restores the overlap and drops its enter entries, so the next step again starts from a
    // touching pair.
    posters[0]->SetActive(true);
    RunFrames(1);
    Poster::Log().clear();
    posters[0]->GetComponent<UiTrigger>()->SetEnabled(false);
    RunFrames(1);
    // The poster's own handlers still run; Head's side goes first now, its trigger being the older.
    EXPECT_EQ(Poster::Log(), (Seq{"Head.Exit(P0)", "P0.Exit(Head)"}));

    posters[0]->GetComponent<UiTrigger>()->SetEnabled(true);
    RunFrames(1);
    Poster::Log().clear();
    Destroy(posters[0]);
    RunFrames(2);
    EXPECT_EQ(Poster::Log(), (Seq{"Head.Exit(P0)"})) << "marked for destruction, it can still be named";
    Poster::Log().clear();
    // The strip is still at 0, so this puts P1 under the marker. The two enter entries prove a
    // live pair, without which the silence checked below would mean nothing.
    posters[1]->transform().SetLocalPosition({0, 0, 0});
    RunFrames(1);
    ASSERT_EQ(Poster::Log().size(), 2u);
    DestroyAtOnce(posters[1]);
    RunFrames(2);
    EXPECT_EQ(Poster::Log().size(), 2u) << "a trigger gone at once ends its pairs silently";
}

} // namespace
