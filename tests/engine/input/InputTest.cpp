/*
 * Drives the input system through whole engine frames and compares what gesture handlers and raw
 * pointer listeners recorded with exact expected lines. Events enter through Feed or a parsed
 * script, wait for the frame's input phase, and come out as text in the log shared by the TouchLog
 * components or in a RecordingListener's own log. Gesture lines carry the frame number, so those
 * checks pin down timing and order as well as positions. The capture tests also register a
 * listener around each test and watch which side of a capture receives an event.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/input/InputTestSupport.h"
#include "support/EngineFixture.h"

using namespace eng;
using inputtest::RecordingListener;
using inputtest::TouchLog;
using Lines = std::vector<std::string>;

namespace {

class InputTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The log is static and outlives a test, so lines left by the previous one would break the
        // exact comparisons.
        TouchLog::Lines().clear();
        LoadScene();
        // A fixed size gives script percentages a known result: 50% 25% becomes (100,25).
        Input::Get().SetScreenSize({200, 100});
    }

    TouchLog* AddTouchLog(const std::string& label) {
        GameObject* go = CreateObject(label);
        auto* t = go->AddComponent<TouchLog>();
        t->label = label; // handlers were registered in Awake and read the label when they run
        return t;
    }

    /// Plays `script` for `frames` frames, the way the app does.
    void Play(const std::string& script, int frames) {
        // Script frame numbers are absolute engine frames, not counted from this call. A second
        // Play in the same test must carry on from the current count, as in "3 down" after three
        // frames have run.
        std::vector<ScriptError> errors;
        ScriptPlayer player(InputScript::Parse(script, errors));
        // A failed ASSERT returns from Play only, not from the calling test. The message, and with
        // it errors[0], is evaluated only on failure, so an empty list is not indexed.
        ASSERT_TRUE(errors.empty()) << errors[0].line << ": " << errors[0].message;
        for (int i = 0; i < frames; ++i) {
            // The player feeds before the frame runs, so an event scripted for frame n is seen by
            // the input phase of that same frame n.
            player.OnFrame(Time::frameCount());
            engine->Frame(1.0f / 60.0f);
        }
    }

    static Lines Log() { return TouchLog::Lines(); }
};

TEST_F(InputTest, ScriptedTouchGivesStartHeldEveryFrameAndUp) {
    AddTouchLog("gm");
    Play("0 down 10 20\n"
         "2 move 50% 25%\n" // fractions of the 200 x 100 screen
         "3 up\n",
         5);
    EXPECT_EQ(Log(), (Lines{"0 gm start 0 (10,20)", "0 gm held 0 (10,20)", // held also on the start frame, after
                            "1 gm held 0 (10,20)", "2 gm held 0 (100,25)", "3 gm up 0 (100,25)"}));
}

TEST_F(InputTest, TwoFingersKeepTheirOwnIndexAndPosition) {
    AddTouchLog("gm");
    // The finger index comes last and is 0 when left out: "2 up 11 11" lifts finger 0, while "3 up
    // 1" lifts finger 1 where it last was, at (80,80).
    Play("0 down 10 10\n"
         "1 down 90 90 1\n"
         "2 up 11 11\n"
         "2 move 80 80 1\n"
         "3 up 1\n",
         4);
    EXPECT_EQ(Log(), (Lines{"0 gm start 0 (10,10)", "0 gm held 0 (10,10)",
                            "1 gm start 1 (90,90)", "1 gm held 0 (10,10)", "1 gm held 1 (90,90)",
                            "2 gm up 0 (11,11)", "2 gm held 1 (80,80)",
                            "3 gm up 1 (80,80)"}));
}

TEST_F(InputTest, EveryTouchIsHeldForAtLeastOneFrame) {
    // A tap shorter than a frame, and a lift and touch again within one frame: each contact change
    // gets its own frame, so the aim is seen before the release and up never precedes its start.
    AddTouchLog("gm");
    Play("0 down 10 10\n"
         "0 up 12 12\n"
         "0 down 30 30\n",
         3);
    // All three events are fed ahead of frame 0 but are spread over frames 0, 1 and 2. Frame 1 has
    // no held line because the up ends that contact.
    EXPECT_EQ(Log(), (Lines{"0 gm start 0 (10,10)", "0 gm held 0 (10,10)", "1 gm up 0 (12,12)",
                            "2 gm start 0 (30,30)", "2 gm held 0 (30,30)"}));
}

TEST_F(InputTest, QueriesFollowTheFrameState) {
    Input& in = Input::Get();
    in.Feed({PointerPhase::Hover, 0, {5, 95}});
    in.FeedKey(KeyCode::Space);
    RunFrames(1);
    EXPECT_FALSE(in.AnyFingerDown());
    EXPECT_EQ(in.LastPointerPosition(), Vec2(5, 95)) << "hover counts as the last pointer position";
    EXPECT_EQ(in.MousePosition(), Vec2(5, 95));
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(in.GetKeyDown(KeyCode::Escape));

    in.Feed({PointerPhase::Down, 1, {40, 40}});
    EXPECT_FALSE(in.AnyFingerDown()) << "fed events wait for the input phase";
    RunFrames(1);
    EXPECT_FALSE(in.GetKeyDown(KeyCode::Space)) << "pressed this frame only";
    EXPECT_TRUE(in.AnyFingerDown());
    EXPECT_FALSE(in.MouseButtonHeld()) << "finger 1 is not the mouse button";
    EXPECT_EQ(in.LastPointerPosition(), Vec2(40, 40));

    in.Feed({PointerPhase::Down, 0, {60, 10}});
    RunFrames(1);
    EXPECT_EQ(in.FingerCount(), 2);
    EXPECT_TRUE(in.MouseButtonHeld());
    EXPECT_EQ(in.MousePosition(), Vec2(60, 10));

    in.Feed({PointerPhase::Up, 0, {61, 11}});
    in.Feed({PointerPhase::Up, 1, {41, 41}});
    // Lifts of two different fingers take effect in the same frame; contact changes are spread
    // over frames only when they concern one finger.
    RunFrames(1);
    EXPECT_FALSE(in.AnyFingerDown());
    EXPECT_EQ(in.LastPointerPosition(), Vec2(41, 41)) << "the last touch stays the pointer position";
}

TEST_F(InputTest, OverUiTestUsesTheLastPointerPositionAlsoWithNoFingerDown) {
    Input& in = Input::Get();
    EXPECT_FALSE(in.IsPointerOverUi()) << "no UI, nothing is over it";
    in.SetOverUiTest([](Vec2 p) { return p.y > 80; }); // a button bar along the top
    in.Feed({PointerPhase::Down, 0, {50, 90}});
    in.Feed({PointerPhase::Up, 0, {50, 90}});
    // The down and the up of one finger need a frame each, so a single frame would leave the
    // finger down.
    RunFrames(2);
    EXPECT_FALSE(in.AnyFingerDown());
    EXPECT_TRUE(in.IsPointerOverUi());
    in.Feed({PointerPhase::Hover, 0, {50, 20}});
    RunFrames(1);
    EXPECT_FALSE(in.IsPointerOverUi());
    // An empty function removes the test, after which even a point that was over the UI a moment
    // ago reports false.
    in.SetOverUiTest({});
    EXPECT_FALSE(in.IsOverUi({50, 90}));
}

TEST_F(InputTest, DestroyedOwnersHandlersAreSkippedAndDropped) {
    TouchLog* marked = AddTouchLog("marked");
    marked->deregisterOnDestroy = false; // forgets to deregister: the owner handle still stops it
    TouchLog* atOnce = AddTouchLog("atOnce");
    atOnce->deregisterOnDestroy = false;
    TouchLog* tidy = AddTouchLog("tidy");
    AddTouchLog("alive");
    Input& in = Input::Get();
    in.Feed({PointerPhase::Down, 0, {1, 1}});
    // Frame 0 delivers the start to all four, which proves that the handlers were live before
    // their owners go.
    RunFrames(1);
    TouchLog::Lines().clear();

    Destroy(marked); // marked only until this frame's flush: already no callbacks
    DestroyAtOnce(&atOnce->gameObject());
    Destroy(&tidy->gameObject());
    RunFrames(2);
    // The finger is still down, so every living owner gets a held line in frames 1 and 2. The
    // three others were removed as a component, as an object at once and as an object marked for
    // the flush, and none of them may add a line.
    EXPECT_EQ(Log(), (Lines{"1 alive held 0 (1,1)", "2 alive held 0 (1,1)"}));
}

TEST_F(InputTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    AddTouchLog("thrower")->throwOnHeld = true;
    AddTouchLog("next");
    LogCapture cap;
    Play("0 down 10 10\n1 up\n", 2);
    // Two separate checks are used because the text between the handler kind and the object name
    // is left open.
    EXPECT_TRUE(cap.Contains("touch held handler of ")) << cap.Text();
    EXPECT_TRUE(cap.Contains("'thrower' failed: aim failed")) << cap.Text();
    // The thrower throws before it records, so only its held line is missing. Its start and up are
    // separate calls and still arrive.
    EXPECT_EQ(Log(), (Lines{"0 thrower start 0 (10,10)", "0 next start 0 (10,10)", "0 next held 0 (10,10)",
                            "1 thrower up 0 (10,10)", "1 next up 0 (10,10)"}))
        << "only the throwing call is abandoned";
}

TEST_F(InputTest, ListenersGetTheRawStreamInOrderAndAreContained) {
    struct Thrower : PointerListener {
        void OnPointerEvent(const PointerEvent&) override { throw std::runtime_error("bad layout"); }
    } thrower;
    RecordingListener ui;
    Input& in = Input::Get();
    // The thrower is registered ahead of the recorder, so its exception comes up while the
    // recorder is still waiting for the same event.
    in.AddPointerListener(thrower);
    in.AddPointerListener(ui);
    // If the second registration counted, each line in the log would appear twice.
    in.AddPointerListener(ui); // once only
    LogCapture cap;
    in.Feed({PointerPhase::Hover, 0, {1, 2}});
    in.Feed({PointerPhase::Down, 0, {3, 4}});
    in.Feed({PointerPhase::Move, 0, {5, 6}});
    in.Feed({PointerPhase::Move, 1, {9, 9}}); // finger 1 is not down: nothing
    RunFrames(1);
    in.RemovePointerListener(thrower);
    in.Feed({PointerPhase::Up, 0, {7, 8}});
    RunFrames(1);
    EXPECT_EQ(ui.log, (Lines{"hover 0 (1,2)", "down 0 (3,4)", "move 0 (5,6)", "up 0 (7,8)"}));
    EXPECT_TRUE(cap.Contains("pointer listener failed: bad layout"));
    // The listener is a local registered by reference, so it has to leave the list before this
    // scope ends.
    in.RemovePointerListener(ui);
}

TEST_F(InputTest, ListenerWithADestroyedOwnerIsDropped) {
    RecordingListener ui;
    GameObject* canvas = CreateObject("Canvas");
    auto* owner = canvas->AddComponent<TouchLog>();
    Input& in = Input::Get();
    // Nothing removes this listener by hand; the owner passed here is what ends the registration.
    // The owner counts as gone from Destroy on, before any frame has flushed it.
    in.AddPointerListener(ui, owner);
    Destroy(canvas);
    in.Feed({PointerPhase::Down, 0, {3, 4}});
    RunFrames(1);
    EXPECT_TRUE(ui.log.empty());
}

class InputCaptureTest : public InputTest {
protected:
    void SetUp() override {
        // The base SetUp must come first, since it loads the scene in which the TouchLog object is
        // created.
        InputTest::SetUp();
        AddTouchLog("gm");
        Input::Get().AddPointerListener(ui);
    }
    void TearDown() override {
        // The listener is a member of the fixture, while Input is reached through a global
        // accessor, so it is taken out before the fixture is destroyed.
        Input::Get().RemovePointerListener(ui);
        InputTest::TearDown();
    }
    // Only ui is a regular listener. The tests hand video to BeginCapture, so a line in its log
    // can only come from a capture.
    RecordingListener ui, video;
};

TEST_F(InputCaptureTest, CaptureTakesEveryPointerEventFromUiAndGestures) {
    Input& in = Input::Get();
    in.BeginCapture(video);
    EXPECT_TRUE(in.IsCaptured());
    Play("0 down 10 10\n1 move 20 20\n2 up\n", 3);
    EXPECT_EQ(video.log, (Lines{"down 0 (10,10)", "move 0 (20,20)", "up 0 (20,20)"}));
    EXPECT_TRUE(ui.log.empty());
    EXPECT_TRUE(Log().empty());

    in.EndCapture(video);
    EXPECT_FALSE(in.IsCaptured());
    // Three frames have run, so numbering continues at 3. The same listeners receive events again
    // without being registered anew.
    Play("3 down 30 30\n4 up\n", 2);
    EXPECT_EQ(ui.log, (Lines{"down 0 (30,30)", "up 0 (30,30)"}));
    EXPECT_EQ(Log(), (Lines{"3 gm start 0 (30,30)", "3 gm held 0 (30,30)", "4 gm up 0 (30,30)"}));
}

TEST_F(InputCaptureTest, TouchesAcrossACaptureStayWellFormed) {
    Input& in = Input::Get();
    // Finger 0 presses before the video opens and lifts during it; finger 1 touches during the video
    // and is still down when it closes.
    in.Feed({PointerPhase::Down, 0, {10, 10}});
    RunFrames(1);
    in.BeginCapture(video);
    in.Feed({PointerPhase::Down, 1, {50, 50}});
    in.Feed({PointerPhase::Up, 0, {12, 12}});
    RunFrames(1);
    // Finger 0 has lifted by now, but its up is held back from gestures, so the log is unchanged
    // since frame 0.
    EXPECT_EQ(Log(), (Lines{"0 gm start 0 (10,10)", "0 gm held 0 (10,10)"})) << "suspended: no held, no up";
    in.EndCapture(video);
    in.Feed({PointerPhase::Move, 1, {55, 55}});
    RunFrames(1);
    in.Feed({PointerPhase::Up, 1, {56, 56}});
    RunFrames(1);
    EXPECT_EQ(Log(), (Lines{"0 gm start 0 (10,10)", "0 gm held 0 (10,10)", "2 gm up 0 (12,12)"}))
        << "the owed up arrives when the capture ends; finger 1 never reaches gestures";
    // The ui saw finger 0 go down before the capture and is therefore owed its up, although video
    // heard that up as well. Finger 1 went down under the capture, so its later move and up are
    // given to nobody.
    EXPECT_EQ(ui.log, (Lines{"down 0 (10,10)", "up 0 (12,12)"}));
    EXPECT_EQ(video.log, (Lines{"down 1 (50,50)", "up 0 (12,12)"})) << "after its end the capturer hears nothing";
    EXPECT_FALSE(in.AnyFingerDown());
}

TEST_F(InputCaptureTest, ACaptureEndedByItsCloseButtonHandsOverWithinTheFrame) {
    struct Overlay : PointerListener {
        void OnPointerEvent(const PointerEvent& e) override {
            // The capture ends from inside the capturer's own callback, while the events of that
            // frame are still being handed out.
            if (e.phase == PointerPhase::Down && e.fingerIndex == 1) Input::Get().EndCapture(*this);
        }
    } overlay;
    Input& in = Input::Get();
    in.Feed({PointerPhase::Down, 0, {10, 10}});
    RunFrames(1);
    in.BeginCapture(overlay);
    // The lift happens under the capture, so ui and the gesture handlers are both left waiting for
    // the up of finger 0.
    in.Feed({PointerPhase::Up, 0, {12, 12}});
    RunFrames(1);
    TouchLog::Lines().clear();
    ui.log.clear();
    in.Feed({PointerPhase::Down, 1, {90, 90}}); // the close button
    in.Feed({PointerPhase::Down, 0, {30, 30}});
    RunFrames(1);
    // The press that closes the overlay is used up by it. The owed up comes before the new down of
    // finger 0, so the contact is closed before it opens again, all within frame 2.
    EXPECT_EQ(ui.log, (Lines{"up 0 (12,12)", "down 0 (30,30)"}));
    EXPECT_EQ(Log(), (Lines{"2 gm up 0 (12,12)", "2 gm start 0 (30,30)", "2 gm held 0 (30,30)"}));
}

TEST_F(InputCaptureTest, ACaptureEndsWithItsOwner) {
    GameObject* overlay = CreateObject("Overlay");
    Input& in = Input::Get();
    in.BeginCapture(video, overlay->AddComponent<TouchLog>());
    Destroy(overlay);
    // No frame has run since Destroy, so a merely marked owner already ends the capture.
    EXPECT_FALSE(in.IsCaptured());
    Play("0 down 10 10\n", 1);
    EXPECT_EQ(ui.log, (Lines{"down 0 (10,10)"}));
    EXPECT_TRUE(video.log.empty());
}

} // namespace
