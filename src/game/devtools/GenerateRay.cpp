/*
 * Launches the object from pointA at start, moves it in fixed steps and draws a curve between the
 * two points, again on each press of Space.
 */
#include "game/devtools/GenerateRay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"

void GenerateRay::Start() {
    eng::GameObject* a = Live(pointA);
    eng::GameObject* b = Live(pointB);
    if (!a || !b) {
        LogMissingPart("GenerateRay", gameObject(), a ? "pointB" : "pointA", "nothing is launched");
        return;
    }
    eng::Vec3 A = a->transform().position(), B = b->transform().position();
    eng::Vec3 d = B - A;
    float time = d.Length() / ShotSpeed;
    // Written as a negation so that NaN is refused too: equal points with a ShotSpeed of 0 give 0
    // / 0.
    if (!(time > 0)) return;
    // Reads g before it is reassigned below, so the order of these statements matters.
    velocity = {d.x / time, d.y / time - time * g / 2, d.z / time};
    transform().SetPosition(A);
    // The arc's curvature is the drop between the points, not the launch's gravity.
    g = -2 * (A.y - B.y);
    launched = true;
    DrawLine();
}

void GenerateRay::DrawLine() {
    eng::GameObject* a = Live(pointA);
    eng::GameObject* b = Live(pointB);
    eng::LineRenderer* line = gameObject().GetComponent<eng::LineRenderer>();
    // The points are looked up on each call, so a redraw follows them if they have moved, while g
    // keeps its value from Start.
    if (!a || !b || !line) return;
    eng::Vec3 A = a->transform().position(), B = b->transform().position();
    line->startWidth = line->endWidth = 0.21f;
    line->startColor = line->endColor = {0, 1, 0, 1};
    std::vector<eng::Vec3> points;
    for (int i = 0; i < lineVertex; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(lineVertex);
        // With heights 3 and 1, g is -4, and halfway the curve is at 3 + 0.25 * -4 / 2 = 2.5.
        points.push_back({A.x + (B.x - A.x) * f, A.y + f * f * g / 2, A.z + (B.z - A.z) * f});
    }
    line->SetPositions(std::move(points));
}

void GenerateRay::Update() {
    if (launched && eng::Input::Get().GetKeyDown(eng::KeyCode::Space)) DrawLine();
}

void GenerateRay::FixedUpdate() {
    if (!launched) return;
    float step = eng::Time::deltaTime();
    elapsed += step;
    transform().SetPosition(transform().position() + (velocity + eng::Vec3{0, g * elapsed, 0}) * step);
}
