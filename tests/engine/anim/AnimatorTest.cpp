/*
 * Tests the animator on a small rig whose controllers and clips are loaded from the test data, and
 * the loaders on broken documents. Most tests play a state, run a known stretch of game time and
 * compare the normalized time, a bone's pose or the number of events heard. Frames of 1/64 s keep
 * these times exact, so an expected value follows from the pass length: Idle takes 0.5 s, fastIdle
 * 0.25 s and begin 1 s.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/anim/SpriteResolver.h"
#include "engine/core/Log.h"

using namespace eng;
using animtest::AnimFixture;

namespace {

/// Counts the animation events it receives, by name.
class EventCounter : public Component {
public:
    int gunLoads = 0;
    int blinks = 0;
    int steps = 0;
    // The component passes itself as the receiver, so it has to sit on the animator's own object
    // or the registration is refused. Call it before running frames, or events at the start of a
    // state are missed.
    void Listen(Animator& a) {
        a.RegisterEvent("PlayGunLoad", this, [this] { ++gunLoads; });
        a.RegisterEvent("Blink", this, [this] { ++blinks; });
        a.RegisterEvent("Step", this, [this] { ++steps; });
    }
};

} // namespace

class AnimatorTest : public AnimFixture {};

TEST_F(AnimatorTest, PlayingTheRunningStateDoesNotRestartIt) {
    GameObject* rig = MakeRig();
    Animator& a = AnimatorOf(rig);
    EXPECT_EQ(State(rig), "begin");
    RunSeconds(0.25f);
    a.Play("begin");
    // Read before another frame runs: a restart would show 0 here, and 0.25 instead of 0.5 after
    // the next quarter second.
    EXPECT_FLOAT_EQ(Normalized(rig), 0.25f);
    RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(Normalized(rig), 0.5f);
    // The entrance turns the body from 0 to 90 degrees, so half a pass gives 45.
    EXPECT_FLOAT_EQ(BodyRotation(rig), 45);

    // Another state starts at once, at time 0; an unknown one changes nothing.
    a.Play("Idle");
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_FLOAT_EQ(Normalized(rig), 0);
    LogCapture log;
    a.Play("nope");
    EXPECT_TRUE(log.Contains("no state \"nope\""));
    EXPECT_EQ(State(rig), "Idle");
}

TEST_F(AnimatorTest, NormalizedTimeGrowsPastOneOnLoopsAndPastTheEndOtherwise) {
    struct Case {
        const char* state;
        // Idle's pass lasts 0.5 s, so 1.25 / 0.5 = 2.5; begin lasts 1 s and gives 1.25 although it
        // does not loop.
        float normalizedAfter1_25s;
    } cases[] = {{"Idle", 2.5f}, {"begin", 1.25f}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.state);
        GameObject* rig = MakeRig();
        AnimatorOf(rig).Play(c.state);
        RunSeconds(1.25f);
        EXPECT_FLOAT_EQ(Normalized(rig), c.normalizedAfter1_25s);
        Destroy(rig);
    }
    // The loop shows its pose a quarter into the third pass; the entrance holds its last pose.
    GameObject* looping = MakeRig();
    GameObject* once = MakeRig();
    // The second rig is not told to play anything: it is already in its entry state, begin, so the
    // same 1.25 s takes it past its end.
    AnimatorOf(looping).Play("Idle");
    RunSeconds(1.25f);
    EXPECT_FLOAT_EQ(looping->Find("Body")->transform().localPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(BodyRotation(once), 90);
}

TEST_F(AnimatorTest, BoolAndTriggerParametersDriveTransitions) {
    GameObject* rig = MakeRig();
    Animator& a = AnimatorOf(rig);

    // "Idle" leaves the entrance only once its exit time has come.
    a.SetBool("Idle", true);
    RunSeconds(0.5f);
    EXPECT_EQ(State(rig), "begin");
    // RunSeconds rounds to whole frames: 0.6 s is 38.4 frames, so 38 run. With the 32 before, the
    // entrance has had about 1.09 s.
    RunSeconds(0.6f);
    EXPECT_EQ(State(rig), "Idle");

    // Setting bool "rocket" leads to state "rocket" from anywhere, once: it is not re-entered.
    a.SetBool("rocket", true);
    RunFrames(1, kFrame);
    EXPECT_EQ(State(rig), "rocket");
    EXPECT_FLOAT_EQ(BodyRotation(rig), 45);
    RunSeconds(0.25f);
    EXPECT_EQ(State(rig), "rocket");
    // 16 frames are 0.25 s, half of this state's 0.5 s pass. The frame that made the transition
    // added no time, and a re-entry while the bool is still true would have put the time back.
    EXPECT_FLOAT_EQ(Normalized(rig), 0.5f);
    a.SetBool("rocket", false);
    RunFrames(1, kFrame);
    EXPECT_EQ(State(rig), "Idle");

    // A trigger stays set until a transition takes it: none leaves "Idle" for itself...
    a.SetTrigger("ToIdle");
    RunFrames(2, kFrame);
    // The trigger is not set again here; the one left pending through two frames in Idle must
    // carry the rig out of "still".
    a.Play("still");
    RunFrames(1, kFrame);
    EXPECT_EQ(State(rig), "Idle");
    // ...and once taken it is spent.
    a.Play("still");
    RunFrames(2, kFrame);
    EXPECT_EQ(State(rig), "still");

    // A reset trigger fires nothing; unknown or mistyped parameters are logged and read false.
    a.SetTrigger("ToIdle");
    a.ResetTrigger("ToIdle");
    RunFrames(1, kFrame);
    EXPECT_EQ(State(rig), "still");
    LogCapture log;
    // A wrong type and a missing name give different messages, and neither throws. Reading a
    // missing bool gives false.
    a.SetBool("ToIdle", true);
    EXPECT_FALSE(a.GetBool("missing"));
    EXPECT_TRUE(log.Contains("\"ToIdle\" is a trigger"));
    EXPECT_TRUE(log.Contains("no parameter \"missing\""));
}

TEST_F(AnimatorTest, AnimationEventsFireOncePerPass) {
    GameObject* rig = MakeRig();
    auto* counter = rig->AddComponent<EventCounter>();
    counter->Listen(AnimatorOf(rig));

    // Two seconds are twice the entrance's length, so a second gun load would show if the event
    // fired again after the end.
    RunSeconds(2);
    EXPECT_EQ(counter->gunLoads, 1); // the entrance does not loop

    // An event at 0 fires as the state starts, and again as each pass starts.
    AnimatorOf(rig).Play("Idle");
    RunFrames(1, kFrame);
    EXPECT_EQ(counter->steps, 1);
    // With the extra frame above, the clock gets just past 1 s and into the third pass. Steps at
    // 0, 0.5 and 1 s make three, while the third pass has not reached its blink yet.
    RunSeconds(1);
    EXPECT_EQ(counter->blinks, 2); // once in each of the two passes
    EXPECT_EQ(counter->steps, 3);
    EXPECT_EQ(counter->gunLoads, 1);
}

TEST_F(AnimatorTest, SpeedScalesStateTimeAndEvents) {
    // The expected time is seconds times speed over pass length: Idle at 13 gives 13 / 0.5 = 26,
    // and fastIdle at half speed gives 0.5 / 0.25 = 2. Each whole pass brings one blink, so a fast
    // animator must not skip events.
    struct Case {
        const char* state;
        float speed;
        float normalizedAfter1s;
        int blinks;
    } cases[] = {{"Idle", 1, 2, 2}, {"Idle", 13, 26, 26}, {"fastIdle", 1, 4, 4}, {"fastIdle", 0.5f, 2, 2}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " x" + std::to_string(c.speed));
        GameObject* rig = MakeRig();
        auto* counter = rig->AddComponent<EventCounter>();
        counter->Listen(AnimatorOf(rig));
        AnimatorOf(rig).Play(c.state);
        // Set after Play, so the speed has to act on a state that is already running.
        AnimatorOf(rig).SetSpeed(c.speed);
        RunSeconds(1);
        EXPECT_FLOAT_EQ(Normalized(rig), c.normalizedAfter1s);
        EXPECT_EQ(counter->blinks, c.blinks);
        Destroy(rig);
    }
}

TEST_F(AnimatorTest, EventReceiversAreContainedAndMustBeOnTheAnimatorsObject) {
    GameObject* rig = MakeRig();
    Animator& a = AnimatorOf(rig);
    auto* thrower = rig->AddComponent<EventCounter>();
    auto* counter = rig->AddComponent<EventCounter>();
    // This receiver throws on the same event that the counter listens to. The counter still
    // reaching 1 shows that one failing receiver does not cost the others their call.
    a.RegisterEvent("Blink", thrower, [] { throw std::runtime_error("blink broke"); });
    counter->Listen(a);
    auto* other = CreateObject("Other")->AddComponent<EventCounter>();

    LogCapture log;
    // The receiver is alive but sits on another object, so its registrations are refused and
    // logged, and its count stays 0 below.
    other->Listen(a);
    EXPECT_TRUE(log.Contains("needs a live receiver on the animator's own object"));

    a.Play("Idle");
    RunSeconds(0.5f);
    EXPECT_TRUE(log.Contains("blink broke"));
    EXPECT_EQ(counter->blinks, 1);
    EXPECT_EQ(other->blinks, 0);

    // Destroyed receivers drop out; an event nobody hears is reported once.
    a.UnregisterEvents(*counter);
    // The two ways out are both used: the counter unregisters but lives on, while the thrower is
    // destroyed still registered. The next second holds two blinks that nobody hears, yet one
    // message is expected.
    Destroy(thrower);
    RunSeconds(1);
    EXPECT_EQ(counter->blinks, 1);
    EXPECT_EQ(log.Count("\"Blink\" of clip \"Enemy_idle\" on 'Hero' has no receiver"), 1);
}

TEST_F(AnimatorTest, OverrideSlotsSwapTheClipInEveryStateUsingIt) {
    GameObject* rig = MakeRig();
    Animator& a = AnimatorOf(rig);
    AnimatorOverrideController aoc(*a.runtimeController());
    // A slot is named by the clip it replaces, not by a state. An unknown name returns false and
    // is logged.
    EXPECT_TRUE(aoc.Set("Enemy_idle", Resources::Load<AnimationClip>("anim/clips/Hero_rocket")));
    LogCapture log;
    EXPECT_FALSE(aoc.Set("Hero_walk", nullptr));
    EXPECT_TRUE(log.Contains("no clip \"Hero_walk\""));
    a.SetController(aoc);

    // Idle and fastIdle share the clip Enemy_idle, so the one replacement must reach both. The
    // rocket clip turns the body to 45 degrees from its first frame.
    for (const char* state : {"Idle", "fastIdle"}) {
        a.Play(state);
        RunFrames(1, kFrame);
        EXPECT_EQ(a.currentClip()->name(), "Hero_rocket") << state;
        EXPECT_FLOAT_EQ(BodyRotation(rig), 45) << state;
    }
    // This clip was not replaced, so the base controller's own must still play.
    a.Play("begin");
    EXPECT_EQ(a.currentClip()->name(), "Hero_begin");

    // Override files: slots by the base controller's clip names, also through an override of one.
    struct Case {
        const char* controller;
        const char* beginClip;
        const char* idleClip;
    } cases[] = {{"anim/HeroOverride", "Hero_begin2", "Enemy_idle"}, {"anim/HeroOverride2", "Hero_begin2", "Hero_rocket"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.controller);
        a.SetController(c.controller);
        // Read before any frame: setting a controller enters its entry state at once.
        EXPECT_EQ(a.currentClip()->name(), c.beginClip);
        RunSeconds(1);
        // The replacement entrance ends at -90 where the original ends at 90, so the pose also
        // tells which clip ran.
        EXPECT_FLOAT_EQ(BodyRotation(rig), -90);
        a.Play("fastIdle");
        EXPECT_EQ(a.currentClip()->name(), c.idleClip);
        // The lookup takes the base clip's name and returns what now stands in its slot.
        EXPECT_EQ(a.runtimeController()->Get("Hero_begin")->name(), "Hero_begin2");
    }
}

TEST_F(AnimatorTest, ReplacingTheControllerResetsToTheEntryStateAndDefaults) {
    GameObject* rig = MakeRig();
    Animator& a = AnimatorOf(rig);
    // Both parameters are moved away from their defaults, false for Idle and true for normal, so
    // that the reset can be seen.
    a.SetBool("Idle", true);
    a.SetBool("normal", false);
    a.Play("fastIdle");
    RunSeconds(0.25f);

    // The same override again replays the entrance: the reset is what a re-assignment means.
    a.SetController(AnimatorOverrideController(*a.runtimeController()));
    EXPECT_EQ(State(rig), "begin");
    EXPECT_FLOAT_EQ(Normalized(rig), 0);
    EXPECT_FALSE(a.GetBool("Idle"));
    EXPECT_TRUE(a.GetBool("normal"));

    // A Play after it in the same frame wins.
    a.SetController("anim/Hero");
    a.Play("Idle");
    RunFrames(1, kFrame);
    EXPECT_EQ(State(rig), "Idle");
    // One frame of 1/64 s over a 0.5 s pass is 1/32. Time left over from the replaced controller
    // would make it larger.
    EXPECT_FLOAT_EQ(Normalized(rig), kFrame / 0.5f);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsTimePoseAndState) {
    struct Case {
        // With this flag off, switching the animator back on starts again at the entry state; with
        // it on, the state and its time go on. The four rows pair both settings with both ways of
        // disabling.
        bool keepState;
        bool byObject; // deactivate the object rather than disable the component
        const char* stateAfter;
        float normalizedAfter;
    } cases[] = {
        {false, false, "begin", 0}, {true, false, "fastIdle", 0.25f}, {true, true, "fastIdle", 0.25f},
        {false, true, "begin", 0}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::string("keep ") + (c.keepState ? "on" : "off") + (c.byObject ? ", object" : ", component"));
        GameObject* rig = MakeRig();
        Animator& a = AnimatorOf(rig);
        auto* counter = rig->AddComponent<EventCounter>();
        counter->Listen(a);
        a.SetKeepAnimatorStateOnDisable(c.keepState);
        a.Play("fastIdle");
        RunSeconds(0.0625f); // a quarter pass at double speed
        // The pose is remembered instead of written as a number, since the point is that it does
        // not move.
        float y = rig->Find("Body")->transform().localPosition().y;

        if (c.byObject) rig->SetActive(false);
        else a.SetEnabled(false);
        // A running fastIdle would make four passes in this second, reaching 4.25 and blinking in
        // each.
        RunSeconds(1);
        EXPECT_EQ(State(rig), "fastIdle");
        EXPECT_FLOAT_EQ(Normalized(rig), 0.25f);
        EXPECT_FLOAT_EQ(rig->Find("Body")->transform().localPosition().y, y);
        EXPECT_EQ(counter->blinks, 0);

        if (c.byObject) rig->SetActive(true);
        else a.SetEnabled(true);
        // Checked before another frame runs, so the reset, or its absence, has to happen in the
        // enabling itself.
        EXPECT_EQ(State(rig), c.stateAfter);
        EXPECT_FLOAT_EQ(Normalized(rig), c.normalizedAfter);
        Destroy(rig);
    }
}

TEST_F(AnimatorTest, GameTimeDrivesAnimators) {
    GameObject* rig = MakeRig();
    Time::SetTimeScale(0);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Normalized(rig), 0);
    // The time scale is global, not the rig's, so it has to be set back. The half second spent at
    // scale 0 must not be caught up: the result is 0.5, not 1.
    Time::SetTimeScale(1);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Normalized(rig), 0.5f);
}

TEST_F(AnimatorTest, ClipCurvesDriveBonesFlagsLabelsSpritesAndColours) {
    GameObject* rig = MakeRig("anim/Curves");
    // The clip changes only the resolver's label. The library turns category and label into a
    // sprite path, and the resolver puts that on the renderer beside it, so all three are needed
    // for the last check.
    rig->AddComponent<SpriteLibrary>()->SetSpriteLibraryAsset("anim/HeroLib");
    GameObject* head = rig->Find("Body/Head");
    auto* headSprite = head->AddComponent<SpriteRenderer>();
    head->AddComponent<SpriteResolver>()->SetCategoryAndLabel("Head", "00");
    auto* flame = rig->Find("Flame")->GetComponent<SpriteRenderer>();

    RunSeconds(0.5f);
    Transform& body = rig->Find("Body")->transform();
    EXPECT_EQ(body.localPosition(), Vec3(1, 2, 6));
    EXPECT_EQ(body.localScale(), Vec3(2, 3, 1)); // two-value keys leave z alone
    EXPECT_FLOAT_EQ(head->transform().localEulerAngles().z, 0);
    EXPECT_FALSE(rig->Find("Body/Hand")->activeSelf()); // held from its key at 0.4, not blended
    EXPECT_EQ(head->GetComponent<SpriteResolver>()->GetLabel(), "00");
    EXPECT_EQ(flame->sprite.path(), "Sprites/Flame_2");
    EXPECT_FLOAT_EQ(flame->color.a, 0.5f);

    // The label still reads \"00\" at 0.5 s and \"01\" at 0.75 s: text values switch at a key and
    // are not blended. The head's sprite must follow the new label.
    RunSeconds(0.25f);
    EXPECT_EQ(head->GetComponent<SpriteResolver>()->GetLabel(), "01");
    EXPECT_EQ(headSprite->sprite.path(), "Sprites/Head_01");
}

TEST_F(AnimatorTest, ACopyStartsAtTheEntryWithTheOriginalsControllerButNoReceivers) {
    GameObject* rig = MakeRig();
    Animator& a = AnimatorOf(rig);
    auto* counter = rig->AddComponent<EventCounter>();
    counter->Listen(a);
    a.SetController("anim/HeroOverride");
    // The original is moved out of its entrance, so a gun load heard after copying could come only
    // from the copy.
    a.Play("Idle");
    RunSeconds(0.25f);

    GameObject* copy = Instantiate(*rig);
    // The copy takes over the assigned controller but not the running state: the original is
    // halfway through a pass of Idle here.
    EXPECT_EQ(State(copy), "begin");
    EXPECT_EQ(AnimatorOf(copy).currentClip()->name(), "Hero_begin2");
    // The copy's entrance loads the gun; the original's receiver must not hear it.
    RunSeconds(1);
    EXPECT_EQ(counter->gunLoads, 0);
}

TEST_F(AnimatorTest, AMissingControllerIsLoggedAndPlaysNothing) {
    // The capture must exist before MakeRig, because the controller is loaded, and the failure
    // logged, in there.
    LogCapture log;
    GameObject* rig = MakeRig("anim/NoSuchController");
    EXPECT_TRUE(log.Contains("anim/NoSuchController"));
    RunSeconds(0.25f);
    // Without a controller the state name is empty and frames still run without a crash.
    EXPECT_EQ(State(rig), "");
    EXPECT_EQ(AnimatorOf(rig).runtimeController(), nullptr);
}

TEST(AnimContent, BrokenFilesNameTheFileAndTheKey) {
    using nlohmann::json;
    struct Case {
        // Chooses the parser below; a kind other than \"controller\" or \"clip\" goes to the
        // sprite library's.
        const char* kind;
        const char* doc;
        const char* error;
    } cases[] = {
        {"controller", R"({"states": [{"name": "a"}], "bogus": 1})", "x.json: bogus: unknown key"},
        {"controller", R"({"states": []})", "x.json: (top): a controller needs at least one state"},
        {"controller", R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b", "exitTime": 1}]})",
         "x.json: transitions[0].to: no state \"b\""},
        {"controller",
         R"({"states": [{"name": "a"}], "transitions": [{"from": "*", "to": "a", "conditions": [{"parameter": "p"}]}]})",
         "x.json: transitions[0].conditions[0]: no parameter \"p\""},
        {"controller", R"({"states": [{"name": "a"}], "transitions": [{"from": "*", "to": "a"}]})",
         "x.json: transitions[0]: a transition needs conditions or an exit time"},
        {"controller", R"({"parameters": [{"name": "t", "type": "float"}], "states": [{"name": "a"}]})",
         "x.json: parameters[0].type: expected \"bool\" or \"trigger\""},
        {"clip", R"({"curves": [{"property": "rotation", "keys": [{"t": 1, "v": 0}, {"t": 0.5, "v": 1}]}]})",
         "x.json: curves[0].keys[1]: key times must be >= 0 and in order"},
        {"clip", R"({"curves": [{"property": "skew", "keys": [{"t": 0, "v": 0}]}]})",
         "x.json: curves[0].property: unknown property \"skew\" (position, rotation, scale, active, label, sprite, color)"},
        {"clip", R"({"curves": [{"property": "position", "keys": [{"t": 0, "v": [0, 0]}, {"t": 1, "v": [1, 1, 1]}]}]})",
         "x.json: curves[0].keys[1].v: every key of a curve needs the same number of values"},
        {"clip", R"({"events": [{"time": 0.5}]})", "x.json: events[0].function: missing"},
        {"library", R"({"categories": {"Head": {"00": 5}}})", "x.json: categories.Head.00: expected a string"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.doc);
        // The documents are parsed from memory; this name serves only as the prefix expected in
        // each message.
        LoadContext ctx("x.json");
        json doc = json::parse(c.doc);
        try {
            if (std::string(c.kind) == "controller") AnimatorController::FromJson(doc, ctx);
            else if (std::string(c.kind) == "clip") AnimationClip::FromJson(doc, "x", ctx);
            else SpriteLibraryAsset::FromJson(doc, ctx);
            // Reached only when the parser accepted the document. It marks a failure without
            // stopping, so the remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            // The whole message is compared, so the file name, the path to the key and the wording
            // are all fixed by this table.
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST_F(AnimatorTest, BrokenOverrideFilesAreLoggedAndLoadNothing) {
    struct Case {
        // One bad slot rejects the whole file, unlike Set in code, which refuses just that slot.
        // Files that name each other must end in an error, not in endless loading.
        const char* path;
        const char* error;
    } cases[] = {
        {"anim/BadSlot", "anim/BadSlot.json: clips.Hero_walk: the base controller has no clip of that name"},
        {"anim/LoopA", "the override controllers name each other in a loop"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A new capture for each row, so a message from one file cannot satisfy the check of the
        // next.
        LogCapture log;
        EXPECT_EQ(Resources::Load<AnimatorOverrideController>(c.path), nullptr);
        EXPECT_TRUE(log.Contains(c.error)) << log.Text();
    }
}
