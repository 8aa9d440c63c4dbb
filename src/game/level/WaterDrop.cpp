#include "game/level/WaterDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

namespace {
// Long enough for the other side of the contact to be told first.
constexpr double SplashSeconds = 0.05;
} // namespace

void WaterDrop::Start() { eng::StartRoutine(*this, GoneAfter(lifetime)); }

void WaterDrop::OnCollisionEnter2D(const eng::Collision2D&) {
    if (m_splashed) return;
    m_splashed = true;
    eng::StartRoutine(*this, GoneAfter(SplashSeconds));
}

eng::Routine WaterDrop::GoneAfter(double seconds) {
    co_await eng::WaitForSeconds(seconds);
    eng::Destroy(&gameObject());
}
