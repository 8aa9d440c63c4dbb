#pragma once
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Collider2D;
class GameObject;
class SpriteRenderer;
struct Collision2D;
}

// A body made of several sprites that dissolves in acid water, once: the acid effect shows on
// it, and two seconds later every part fades away. Characters it touches are hit.
class PlayerBodyForAcid : public eng::Component {
public:
    std::vector<eng::Handle<eng::SpriteRenderer>> bodypart;
    bool fushi = false;

private:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void TouchAcid(const eng::GameObject& other);
    eng::Routine Dissolve();

    eng::Handle<eng::GameObject> m_effect;
};
