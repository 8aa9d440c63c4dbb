/*
 * Drives the static event center through adding, removing and broadcasting listeners, and reads
 * the outcome from plain recorder objects. An event's first listener fixes its signature, and
 * later adds, removals and broadcasts are checked against it until the last removal drops the
 * entry. The listener table is shared static state, so both fixtures reset it before and after
 * each test. The lifetime test at the end adds a running engine, because it needs a component that
 * is really destroyed between two broadcasts.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "game/foundation/ComEventCenter.h"
#include "support/EngineFixture.h"

namespace {

// Records what listeners receive. Its methods cover three signatures, so a test can offer a
// matching or a mismatching listener from the same object.
struct Counter {
    int none = 0;
    std::vector<std::pair<int, bool>> flights;
    std::vector<std::string> texts;
    void OnFresh() { ++none; }
    void OnFly(int count, bool single) { flights.emplace_back(count, single); }
    void OnTips(const std::string& t) { texts.push_back(t); }
    // Same signature and same effect as OnFresh, so only the identity of the method tells the two
    // apart when one is removed.
    void OnOther() { ++none; }
};

class ComEventCenterTest : public ::testing::Test {
protected:
    void SetUp() override { ComEventCenter::Reset(); }
    // Listeners point at Counter objects on a test's stack. Resetting here keeps those entries
    // from reaching the next test.
    void TearDown() override { ComEventCenter::Reset(); }
};

// Returns the text of a ComEventError, or an empty string when fn throws nothing, so comparing
// with a non-empty text also proves that it threw. An exception of another type passes through and
// fails the test.
std::string ErrorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const ComEventError& e) {
        return e.what();
    }
    return {};
}

TEST_F(ComEventCenterTest, AListenerOfAnotherSignatureIsRefusedAndTheFirstKept) {
    Counter c;
    ComEventCenter::AddListener(ComEventTypeEnum::FreshCoins, &c, &Counter::OnFresh);
    // The entry already holds a listener without parameters, and OnFly takes (int, bool), so this
    // add must throw.
    std::string err = ErrorOf([&] { ComEventCenter::AddListener(ComEventTypeEnum::FreshCoins, &c, &Counter::OnFly); });
    EXPECT_NE(err.find("尝试为事件FreshCoins添加不同类型的委托"), std::string::npos) << err;
    EXPECT_NE(err.find("EventCallBack<int, bool>"), std::string::npos) << err;
    // A broadcast without arguments still fits the entry, which shows that the refused add changed
    // neither its signature nor its list.
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins);
    EXPECT_EQ(c.none, 1);
    EXPECT_EQ(ComEventCenter::ListenerCount(ComEventTypeEnum::FreshCoins), 1u);
}

TEST_F(ComEventCenterTest, RemovalErrorsNameTheEvent) {
    Counter c;
    // Nothing was added for SetRedPoint, so the error is about the missing entry. The second half
    // of the test has an entry of another signature and expects a different message.
    EXPECT_EQ(ErrorOf([&] { ComEventCenter::RemoveListener(ComEventTypeEnum::SetRedPoint, &c, &Counter::OnFresh); }),
              "移除监听错误：没有事件码SetRedPoint");
    ComEventCenter::AddListener(ComEventTypeEnum::FreshCoins, &c, &Counter::OnFresh);
    std::string err =
        ErrorOf([&] { ComEventCenter::RemoveListener(ComEventTypeEnum::FreshCoins, &c, &Counter::OnFly); });
    EXPECT_NE(err.find("移除监听错误：尝试为事件FreshCoins移除不同类型的委托"), std::string::npos) << err;
}

TEST_F(ComEventCenterTest, TheSameListenerTwiceIsCalledTwiceAndOneRemovalLeavesOne) {
    Counter c;
    ComEventCenter::AddListener(ComEventTypeEnum::FreshDiamond, &c, &Counter::OnFresh);
    ComEventCenter::AddListener(ComEventTypeEnum::FreshDiamond, &c, &Counter::OnFresh);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshDiamond);
    EXPECT_EQ(c.none, 2);
    ComEventCenter::RemoveListener(ComEventTypeEnum::FreshDiamond, &c, &Counter::OnFresh);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshDiamond);
    // Two calls from the first broadcast and one from the second. Had the removal taken both
    // registrations, this would still be 2.
    EXPECT_EQ(c.none, 3);
}

TEST_F(ComEventCenterTest, RemovalMatchesObjectAndMethodNotJustTheSignature) {
    // Both objects register the same method, so a removal that compared only the method could take
    // the wrong one.
    Counter a, b;
    ComEventCenter::AddListener(ComEventTypeEnum::FreshCoins, &a, &Counter::OnFresh);
    ComEventCenter::AddListener(ComEventTypeEnum::FreshCoins, &b, &Counter::OnFresh);
    ComEventCenter::RemoveListener(ComEventTypeEnum::FreshCoins, &a, &Counter::OnOther); // not added: no change
    ComEventCenter::RemoveListener(ComEventTypeEnum::FreshCoins, &a, &Counter::OnFresh);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins);
    EXPECT_EQ(a.none, 0);
    EXPECT_EQ(b.none, 1);
}

TEST_F(ComEventCenterTest, TheLastRemovalDropsTheEntry) {
    Counter c;
    ComEventCenter::AddListener(ComEventTypeEnum::ShowTips, &c, &Counter::OnTips);
    // Removing the only listener deletes the entry together with the signature it fixed, instead
    // of leaving an empty list behind.
    ComEventCenter::RemoveListener(ComEventTypeEnum::ShowTips, &c, &Counter::OnTips);
    EXPECT_FALSE(ComEventCenter::HasEntry(ComEventTypeEnum::ShowTips));
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, "No Box!"); // nothing happens
    EXPECT_TRUE(c.texts.empty());
    // A missing entry is fine for a broadcast but an error for a removal, so removing twice
    // throws.
    EXPECT_EQ(ErrorOf([&] { ComEventCenter::RemoveListener(ComEventTypeEnum::ShowTips, &c, &Counter::OnTips); }),
              "移除监听错误：没有事件码ShowTips");
    // The entry is gone, so a listener of another signature may now fix a new one.
    ComEventCenter::AddListener(ComEventTypeEnum::ShowTips, &c, &Counter::OnFresh);
}

TEST_F(ComEventCenterTest, BroadcastChecksTheSignatureAndPassesArguments) {
    Counter c;
    ComEventCenter::AddListener(ComEventTypeEnum::FlyCoinTween, &c, &Counter::OnFly);
    ComEventCenter::Broadcast(ComEventTypeEnum::FlyCoinTween, 120, true);
    ASSERT_EQ(c.flights.size(), 1u);
    EXPECT_EQ(c.flights[0], std::make_pair(120, true));
    // Arguments are checked as well as listeners: sending none to an entry fixed as (int, bool)
    // throws.
    EXPECT_EQ(ErrorOf([&] { ComEventCenter::Broadcast(ComEventTypeEnum::FlyCoinTween); }),
              "广播事件错误：事件FlyCoinTween对应委托具有不同的类型");
    ComEventCenter::AddListener(ComEventTypeEnum::ShowTips, &c, &Counter::OnTips);
    // The argument is a string literal while OnTips takes a std::string reference, so this also
    // checks that literals match string listeners.
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, "Insufficient Coin!");
    EXPECT_EQ(c.texts, std::vector<std::string>{"Insufficient Coin!"});
}

TEST_F(ComEventCenterTest, ABroadcastCallsTheListAsItStoodWhenItBegan) {
    Counter late;
    // A local class cannot use the automatic variables of the function around it, so statics carry
    // the data to Adder. They keep their values if the test is repeated in one process, hence the
    // assignments below.
    static Counter* s_late = nullptr;
    static int calls = 0;
    s_late = &late;
    calls = 0;
    struct Adder {
        static void OnFresh() {
            ++calls;
            ComEventCenter::AddListener(ComEventTypeEnum::FreshCoins, s_late, &Counter::OnFresh);
        }
    };
    ComEventCenter::AddListener(ComEventTypeEnum::FreshCoins, &Adder::OnFresh);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(late.none, 0) << "added during the broadcast: called from the next one";
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins);
    // The first broadcast registered late once, and the second registers it again while running.
    // Only the earlier registration is in the list being called, so the count is 1 and not 2.
    EXPECT_EQ(late.none, 1);
}

TEST_F(ComEventCenterTest, AThrowingListenerStopsTheBroadcastAndReachesTheSender) {
    Counter after;
    struct Thrower {
        static void OnFresh() { throw std::runtime_error("listener failed"); }
    };
    ComEventCenter::AddListener(ComEventTypeEnum::FreshCoins, &Thrower::OnFresh);
    // Added after the thrower, and listeners are called in the order they were added, so a count
    // of 0 shows that the rest of the list was skipped.
    ComEventCenter::AddListener(ComEventTypeEnum::FreshCoins, &after, &Counter::OnFresh);
    EXPECT_THROW(ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins), std::runtime_error);
    EXPECT_EQ(after.none, 0);
}

// A component that forgets to remove its listener must not leave a dangling call behind.
class Forgetful : public eng::Component {
public:
    int calls = 0;
    void OnFresh() { ++calls; }

private:
    // Registers in Start, so the listener exists only after the component's first frame. The class
    // has no matching RemoveListener, which is the case under test.
    void Start() override { ComEventCenter::AddListener(ComEventTypeEnum::FreshCoins, this, &Forgetful::OnFresh); }
};

class ComEventCenterLifetimeTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ComEventCenter::Reset();
    }
    void TearDown() override {
        // Comes before the engine's teardown, so the listeners are gone while the components they
        // point to still exist.
        ComEventCenter::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(ComEventCenterLifetimeTest, ListenersLeftByADestroyedComponentAreDropped) {
    LoadScene();
    auto* f = eng::CreateObject("menu")->AddComponent<Forgetful>();
    RunFrames(1);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins);
    EXPECT_EQ(f->calls, 1);
    eng::LogCapture cap;
    // Destroy only marks the object, and it stays readable until the next frame runs. That is why
    // f->calls may still be read below, but not after that frame.
    eng::Destroy(&f->gameObject());
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins); // marked: skipped, not called
    EXPECT_EQ(f->calls, 1);
    RunFrames(1);
    // The frame that frees the object also drops its listener, and since that was the only one,
    // the entry goes too. The log names the event so the forgotten removal can be traced.
    EXPECT_FALSE(ComEventCenter::HasEntry(ComEventTypeEnum::FreshCoins));
    EXPECT_TRUE(cap.Contains("FreshCoins")) << cap.Text();
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins); // would touch freed memory before the fix
}

} // namespace
