/*
 * Start styles and empties the line, then each FixedUpdate appends one point until `elapsed`
 * passes `maxTime`. The points are kept only in the renderer, which is looked up at each call.
 */
#include "game/devtools/TestLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "game/foundation/MissingPart.h"

namespace {

// The middle point only pulls the curve: t = 0.5 gives 0.25a + 0.5c + 0.25b = (0, 2.5, 0).
eng::Vec3 Bezier(float t) {
    const eng::Vec3 a{-5, 0, 0}, c{0, 5, 0}, b{5, 0, 0};
    float u = 1 - t;
    return a * (u * u) + c * (2 * u * t) + b * (t * t);
}

} // namespace

void TestLine::Start() {
    eng::LineRenderer* line = gameObject().GetComponent<eng::LineRenderer>();
    if (!line) {
        LogMissingPart("TestLine", gameObject(), "LineRenderer", "no curve is drawn");
        return;
    }
    line->startColor = {1, 1, 0, 0.5f};
    line->endColor = {0, 1, 1, 0.5f};
    line->startWidth = line->endWidth = 0.02f;
    // FixedUpdate appends to whatever the renderer holds, so old points must go first.
    line->SetPositionCount(0);
}

void TestLine::FixedUpdate() {
    eng::LineRenderer* line = gameObject().GetComponent<eng::LineRenderer>();
    if (line && elapsed <= maxTime) {
        std::vector<eng::Vec3> points = line->positions;
        // With `maxTime` 0 the test above still passes at `elapsed` 0; the fallback 1 avoids
        // dividing by zero and draws the end point.
        points.push_back(Bezier(maxTime > 0 ? elapsed / maxTime : 1));
        line->SetPositions(std::move(points));
    }
    elapsed += eng::Time::deltaTime();
}

int TestLine::PointCount() const {
    const eng::LineRenderer* line = gameObject().GetComponent<eng::LineRenderer>();
    return line ? line->positionCount() : 0;
}
