#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

// A ballistic preview between two points: the object is launched from `pointA` towards `pointB`
// at `ShotSpeed`, and a green arc of `lineVertex` points is drawn on its line renderer (redrawn
// by the Space key).
class GenerateRay : public eng::Component {
public:
    eng::Handle<eng::GameObject> pointA;
    eng::Handle<eng::GameObject> pointB;
    float ShotSpeed = 10;
    float g = -9.8f;
    int lineVertex = 20;

    eng::Vec3 Velocity() const { return velocity; }

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void DrawLine();

    eng::Vec3 velocity{};
    float elapsed = 0;
    bool launched = false;
};
