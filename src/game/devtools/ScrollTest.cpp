/*
 * Configures the linked scroll view once, at Start; without one the missing part is logged and
 * nothing is set.
 */
#include "game/devtools/ScrollTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/ScrollRectMe.h"

void ScrollTest::Start() {
    ScrollRectMe* view = Live(scrollRect);
    if (!view) {
        LogMissingPart("ScrollTest", gameObject(), "ScrollRectMe");
        return;
    }
    view->inertiaMaxTime = 0.3f;
    // Captures nothing, so the callback does not depend on this component still existing.
    view->stopScrollCallback = [](eng::GameObject& go) { eng::Log::Info("ScrollTest: '" + go.name() + "' stopped"); };
}
