#pragma once
#include "engine/core/Component.h"

// Notes each contact of its object in the diagnostic log (switched off in a normal run).
class SuanYeCheck : public eng::Component {
private:
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};
