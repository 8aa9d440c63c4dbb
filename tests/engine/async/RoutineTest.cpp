/*
 * Checks coroutine routines and delayed calls bound to a component: when they resume, what stops
 * them and how failures end. A test makes a host, starts bodies that suspend on a wait, then steps
 * frames and compares counters or logs held in its own locals. The bodies write to those locals by
 * reference, so the locals must outlive the frames being run.
 */
#include <gtest/gtest.h>

#include "engine/async/Routine.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class Host : public Component {};

class RoutineTest : public testsupport::EngineFixture {
protected:
    Host* MakeHost(const std::string& name = "host") {
        LoadScene();
        return CreateObject(name)->AddComponent<Host>();
    }
};

// The wait also follows the last push, so the routine outlives its final entry by `seconds`. `out`
// is held by reference across the waits.
Routine Ticks(std::vector<int>& out, double seconds, int n) {
    for (int i = 0; i < n; ++i) {
        out.push_back(static_cast<int>(Time::frameCount()));
        co_await WaitForSeconds(seconds);
    }
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOnGameTime) {
    Host* h = MakeHost();
    std::vector<int> frames;
    RoutineHandle r = StartRoutine(*h, Ticks(frames, 0.5, 3));
    ASSERT_EQ(frames.size(), 1u) << "the body runs synchronously up to its first wait";
    EXPECT_TRUE(IsRunning(r));
    RunFrames(29);
    EXPECT_EQ(frames.size(), 1u);
    RunFrames(1); // 30 frames of 1/60 s = 0.5 s
    EXPECT_EQ(frames.size(), 2u);
    // Three waits of 0.5 s need 90 frames in all; 30 have run, and 61 more pass the end by one.
    RunFrames(61);
    EXPECT_FALSE(IsRunning(r)) << "IsRunning turns false when the body ends";
}

TEST_F(RoutineTest, TimeScaleZeroFreezesSecondsButNotFrames) {
    Host* h = MakeHost();
    int seconds = 0, frames = 0;
    // The counter is a parameter, not a capture: a coroutine frame keeps its parameters, while
    // captures stay in the lambda object and are lost if that goes first.
    auto secs = [](int& n) -> Routine {
        co_await WaitForSeconds(0.1);
        ++n;
    };
    auto frs = [](int& n) -> Routine {
        co_await WaitFrames(3);
        ++n;
    };
    auto real = [](int& n) -> Routine {
        co_await WaitForSecondsRealtime(0.1);
        n += 10;
    };
    Time::SetTimeScale(0);
    StartRoutine(*h, secs(seconds));
    StartRoutine(*h, frs(frames));
    StartRoutine(*h, real(frames));
    RunFrames(20);
    EXPECT_EQ(seconds, 0);
    // 1 from the frame wait plus 10 from the real-time one, so the sum tells which of them
    // resumed.
    EXPECT_EQ(frames, 11) << "frame and real-time waits go on at time scale 0";
    Time::SetTimeScale(1);
    // 7 frames of 1/60 s are about 0.117 s, just past the 0.1 s wait, none of which elapsed while
    // the scale was 0.
    RunFrames(7);
    EXPECT_EQ(seconds, 1);
}

TEST_F(RoutineTest, DiesWithDeactivationWhileADelayedCallSurvives) {
    Host* h = MakeHost();
    int resumed = 0, invoked = 0;
    auto body = [](int& n) -> Routine {
        co_await WaitForSeconds(0.1);
        ++n;
    };
    StartRoutine(*h, body(resumed));
    Invoke(*h, "Later", 0.1, [&] { ++invoked; });
    EXPECT_TRUE(IsInvoking(*h, "Later"));
    h->gameObject().SetActive(false);
    RunFrames(10);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(invoked, 1);
    // Starting on an inactive object is an error and runs nothing.
    LogCapture cap;
    RoutineHandle r = StartRoutine(*h, body(resumed));
    EXPECT_FALSE(r);
    EXPECT_TRUE(cap.Contains("inactive"));
}

TEST_F(RoutineTest, DisablingTheComponentDoesNotStopIt) {
    Host* h = MakeHost();
    int n = 0;
    auto body = [](int& c) -> Routine {
        co_await NextFrame();
        ++c;
    };
    StartRoutine(*h, body(n));
    h->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(n, 1);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsRoutinesAndDelayedCalls) {
    Host* h = MakeHost();
    int n = 0;
    auto body = [](int& c) -> Routine {
        co_await WaitForSeconds(0.05);
        ++c;
    };
    StartRoutine(*h, body(n));
    Invoke(*h, "Later", 0.05, [&] { ++n; });
    Destroy(&h->gameObject());
    // Ten frames are about 0.167 s, well past both 0.05 s delays; the shared counter stays 0 only
    // if neither fires.
    RunFrames(10);
    EXPECT_EQ(n, 0);
}

// Destruction asked for in the middle of a frame: from then on nothing of the object runs, although
// it is freed only at the frame's flush. Each kind of wait is due in that very frame.
TEST_F(RoutineTest, NothingOfAnObjectRunsOnceItsDestructionIsAsked) {
    struct Case {
        const char* name;
        std::function<Routine(int&)> body;
    };
    // The bodies loop forever so that a wait is still pending when the destruction comes. The 1/60
    // s wait is shorter than the 0.02 s frames used below, which makes it due in the measured
    // frame.
    const std::vector<Case> cases = {
        {"next frame", [](int& n) -> Routine { for (;;) { co_await NextFrame(); ++n; } }},
        {"seconds", [](int& n) -> Routine { for (;;) { co_await WaitForSeconds(1.0 / 60); ++n; } }},
        {"end of frame", [](int& n) -> Routine { for (;;) { co_await WaitForEndOfFrame(); ++n; } }},
        {"fixed step", [](int& n) -> Routine { for (;;) { co_await WaitForFixedUpdate(); ++n; } }},
    };
    for (bool wholeObject : {true, false})
        for (const Case& c : cases) {
            Host* h = MakeHost();
            int resumed = 0, called = 0;
            StartRoutine(*h, c.body(resumed));
            RunFrames(3, 0.02f);
            // Without this, a wait that never resumed at all would pass the check below.
            ASSERT_GT(resumed, 0) << c.name;
            Invoke(*h, "Due", 0.02, [&] { ++called; });
            // Destroyed from another object's Update, before routines, delayed calls and steps.
            auto* killer = CreateObject("killer")->AddComponent<testsupport::Recorder>();
            killer->onUpdate = [&](testsupport::Recorder&) {
                if (wholeObject)
                    Destroy(&h->gameObject());
                else
                    Destroy(h);
            };
            // The warm-up frames already raised `resumed`, so it is compared with a snapshot,
            // while `called` must still be 0.
            int before = resumed;
            RunFrames(1, 0.02f);
            EXPECT_EQ(resumed, before) << c.name << (wholeObject ? " (object)" : " (component)");
            EXPECT_EQ(called, 0) << c.name;
        }
}

TEST_F(RoutineTest, ResumptionIsInStartOrderAndNestedRoutinesAreAwaited) {
    Host* h = MakeHost();
    std::vector<std::string> log;
    // `name` is taken by value because the string built from the literal is a temporary, gone
    // before the routine resumes.
    auto leaf = [](std::vector<std::string>& l, std::string name) -> Routine {
        co_await NextFrame();
        l.push_back(name);
    };
    auto outer = [&leaf](std::vector<std::string>& l) -> Routine {
        co_await leaf(l, "inner");
        l.push_back("outer");
    };
    StartRoutine(*h, leaf(log, "a"));
    StartRoutine(*h, leaf(log, "b"));
    StartRoutine(*h, outer(log));
    RunFrames(2);
    std::vector<std::string> want = {"a", "b", "inner", "outer"};
    EXPECT_EQ(log, want);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
    Host* h = MakeHost("bomb");
    // Throwing after a wait makes the exception surface inside a frame rather than in
    // StartRoutine.
    auto body = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("kaboom");
    };
    LogCapture cap;
    RoutineHandle r = StartRoutine(*h, body());
    RunFrames(2);
    EXPECT_FALSE(IsRunning(r));
    EXPECT_TRUE(cap.Contains("on 'bomb' failed: kaboom")) << cap.Text();
}

TEST_F(RoutineTest, EndOfFrameAndFixedStepWaitsResumeAtTheirPhases) {
    Host* h = MakeHost();
    std::vector<std::string> log;
    auto eof = [](std::vector<std::string>& l) -> Routine {
        co_await WaitForEndOfFrame();
        l.push_back("eof");
    };
    auto step = [](std::vector<std::string>& l) -> Routine {
        co_await WaitForFixedUpdate();
        l.push_back("step");
    };
    StartRoutine(*h, eof(log));
    StartRoutine(*h, step(log));
    RunFrames(1); // 1/60 s: no fixed step yet
    EXPECT_EQ(log, std::vector<std::string>{"eof"});
    // Two frames add up to about 0.033 s, enough for a fixed step. Neither body loops, so two
    // entries mean one from each.
    RunFrames(1);
    EXPECT_EQ(log.size(), 2u);
}

} // namespace
