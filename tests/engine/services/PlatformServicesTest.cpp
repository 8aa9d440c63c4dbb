#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/ConfiguredReachability.h"
#include "engine/services/DesktopUrlOpener.h"
#include "engine/services/DesktopVibrationBridge.h"
#include "engine/services/RecordingUrlOpener.h"
#include "engine/services/RecordingVibrationBridge.h"
#include "engine/services/ServiceInstance.h"

using namespace eng;

namespace {

TEST(VibrationBridgeTest, TheRecordingBridgeKeepsEachAcceptedCall) {
    ServiceInstance<VibrationBridge>::Scoped<RecordingVibrationBridge> recording;
    LogCapture capture;
    VibrationBridge::Vibrator& gun = VibrationBridge::Current().GetInstance("Gun");
    EXPECT_EQ(&gun, &VibrationBridge::Current().GetInstance("Gun")) << "one plugin object per name";
    // The last argument is an index into the pattern from which to repeat, or -1 to play it once.
    // Hence 2 is accepted below for a pattern of four times and refused for one of two; -2 and a
    // negative time are refused too.
    gun.SetVibrator({0, 100}, -1);
    VibrationBridge::Current().GetInstance("Box_Boom").SetVibrator({0, 100, 50, 100}, 2);
    // The phone throws on these; here they are refused with an error line.
    gun.SetVibrator({0, 100}, 2);
    gun.SetVibrator({0, -5}, -1);
    gun.SetVibrator({0, 100}, -2);

    const std::vector<RecordingVibrationBridge::Call> expected = {
        {"Gun", {0, 100}, -1},
        {"Box_Boom", {0, 100, 50, 100}, 2},
    };
    // Refused calls leave no record, so only the two valid ones are listed, in the order they were
    // made.
    EXPECT_EQ(recording->Calls(), expected);
    EXPECT_TRUE(capture.Contains("error: vibration: refused a pattern of 2 times with repeat 2 from \"Gun\""));
}

TEST(VibrationBridgeTest, TheDesktopBridgeLogsAndIsBackAfterATestsBridge) {
    {
        ServiceInstance<VibrationBridge>::Scoped<RecordingVibrationBridge> recording;
        // Compares addresses to show that the installed bridge is the very object the test can
        // inspect.
        EXPECT_EQ(&VibrationBridge::Current(), &*recording);
    }
    // The scope above has ended, so the default must be back. The cast yields null for any other
    // kind of bridge.
    EXPECT_NE(dynamic_cast<DesktopVibrationBridge*>(&VibrationBridge::Current()), nullptr);
    LogCapture capture;
    VibrationBridge::Current().GetInstance("Gun").SetVibrator({0, 100}, -1);
    EXPECT_TRUE(capture.Contains("vibration: \"Gun\" pattern {0, 100} ms, repeat -1"));
}

TEST(NetworkReachabilityTest, ReachableByDefaultAndTestsCanCutIt) {
    EXPECT_TRUE(NetworkReachability::Current().IsReachable());
    {
        ServiceInstance<NetworkReachability>::Scoped<ConfiguredReachability> offline(false);
        EXPECT_FALSE(NetworkReachability::Current().IsReachable());
        offline->SetReachable(true);
        EXPECT_TRUE(NetworkReachability::Current().IsReachable());
    }
    // SetCurrent hands back the service it replaces. It has to be kept and restored, or tests that
    // run later in this process would find the network unreachable.
    auto previous = NetworkReachability::SetCurrent(std::make_unique<ConfiguredReachability>(false));
    EXPECT_FALSE(NetworkReachability::Current().IsReachable());
    NetworkReachability::SetCurrent(std::move(previous));
    EXPECT_TRUE(NetworkReachability::Current().IsReachable());
}

TEST(UrlOpenerTest, TheRecordingOpenerKeepsEachAddress) {
    ServiceInstance<UrlOpener>::Scoped<RecordingUrlOpener> recording;
    UrlOpener::Current().OpenURL("https://example.org/store");
    // The recorder keeps addresses of any scheme, including ones that are not web addresses, in
    // the order they were opened.
    UrlOpener::Current().OpenURL("market://details?id=x");
    EXPECT_EQ(recording->Opened(), (std::vector<std::string>{"https://example.org/store", "market://details?id=x"}));
}

TEST(UrlOpenerTest, TheDesktopOpenerHandsOnWellFormedHttpsAddressesOnly) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/store/ricochet", true},
        {"https://play.example.org:8443/apps/details?id=com.studio.ricochet&hl=en#reviews", true},
        {"https://example.com", true},
        {"https://shop.example.com/%E2%98%85/item", true},
        {"http://example.com/store", false},          // not encrypted
        {"market://details?id=com.studio.ricochet", false}, // a phone store's own scheme
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"HTTPS//example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.com/", false},
        {"https://example.com/a b", false},
        {"https://example.com/\"quoted\"", false},
        {"https://example.com/\nnext", false},
        {"https://user:secret@example.com/", false},
        {"https://-bad.example.com/", false},
        {"https://example..com/", false},
        {"https://example.com:/", false},
        {"https://example.com:80a/", false},
        {"https://example.com/%zz", false},
        {" https://example.com/", false},
    };
    std::vector<std::string> launched;
    DesktopUrlOpener opener([&launched](const char* url) {
        launched.emplace_back(url);
        return 0;
    });
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        opener.OpenURL(c.url);
        if (c.opened) expected.emplace_back(c.url);
        EXPECT_EQ(DesktopUrlOpener::Accepts(c.url), c.opened) << c.url;
    }
    EXPECT_EQ(launched, expected);
}

TEST(UrlOpenerTest, NothingOfTheAddressReachesTheLog) {
    const std::string secret = "https://example.com/store?player=7f3a9c1e";
    const std::string refused = "market://details?player=7f3a9c1e";
    LogCapture capture;
    DesktopUrlOpener failing([](const char*) { return -1; });
    failing.OpenURL(secret);
    failing.OpenURL(refused);
    DesktopUrlOpener().OpenURL(secret); // the default opens nothing, as headless runs need
    EXPECT_EQ(capture.Lines().size(), 3u) << "each case says what happened";
    for (const char* part : {"7f3a9c1e", "example.com", "market", "details"})
        EXPECT_FALSE(capture.Contains(part)) << part << " in: " << capture.Text();
}

TEST(UrlOpenerTest, HeadlessRunsAndTestsGetAnOpenerThatLaunchesNothing) {
    std::unique_ptr<UrlOpener> fallback = UrlOpener::CreateDefault();
    auto* desktop = dynamic_cast<DesktopUrlOpener*>(fallback.get());
    ASSERT_NE(desktop, nullptr);
    EXPECT_FALSE(desktop->Launches());
    EXPECT_TRUE(DesktopUrlOpener::System()->Launches());
}

} // namespace
