/*
 * Adds the test-scene components to the global type registry, each under its class name and with
 * the members that content may set. It uses the same registry as the UI types, so the names of
 * both sets must stay distinct.
 */
#include "game/devtools/DevToolTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/devtools/ExcelTest.h"
#include "game/devtools/FollowMouse.h"
#include "game/devtools/GenerateRay.h"
#include "game/devtools/ReboundController.h"
#include "game/devtools/ScrollTest.h"
#include "game/devtools/Shake.h"
#include "game/devtools/ShowFPS.h"
#include "game/devtools/SuanYeCheck.h"
#include "game/devtools/Test.h"
#include "game/devtools/TestLine.h"
#include "game/devtools/TestScript.h"
#include "game/foundation/ScrollRectMe.h"

void RegisterDevToolTypes() {
    auto& r = eng::TypeRegistry::Global();
    // TestLine stands for the whole set, so a second call changes nothing. A new type belongs
    // below this check, or it would be registered again on each call.
    if (r.Find("TestLine")) return;
    // The types registered without a Field call take no values of their own from content.
    r.Register<Test>("Test");
    r.Register<TestScript>("TestScript");
    r.Register<ExcelTest>("ExcelTest");
    r.Register<SuanYeCheck>("SuanYeCheck");
    r.Register<TestLine>("TestLine").Field("maxTime", &TestLine::maxTime);
    r.Register<Shake>("Shake").Field("shakeValue", &Shake::shakeValue);
    r.Register<ShowFPS>("ShowFPS")
        .Field("fpsTarget", &ShowFPS::fpsTarget)
        .Field("updateInterval", &ShowFPS::updateInterval)
        .Field("tt", &ShowFPS::tt);
    r.Register<ScrollTest>("ScrollTest").Field("scrollRect", &ScrollTest::scrollRect);
    r.Register<GenerateRay>("GenerateRay")
        .Field("pointA", &GenerateRay::pointA)
        .Field("pointB", &GenerateRay::pointB)
        .Field("ShotSpeed", &GenerateRay::ShotSpeed)
        .Field("lineVertex", &GenerateRay::lineVertex);
    r.Register<ReboundController>("ReboundController").Field("speed", &ReboundController::speed);
    r.Register<FollowMouse>("FollowMouse").Field("left", &FollowMouse::left);
}
