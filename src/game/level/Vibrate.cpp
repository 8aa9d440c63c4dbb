/*
 * Starts a vibration through the platform bridge after checking the player's setting on the level
 * HUD; without a HUD nothing buzzes.
 */
#include "game/level/Vibrate.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/services/VibrationBridge.h"
#include "game/level/LevelFurniture.h"
#include "game/level/UIManager.h"

void VibrateIfOn(const eng::Component& asker, const std::array<std::int64_t, 2>& pattern) {
    UIManager* hud = LevelFurniture::Hud(asker);
    if (!hud || !hud->GetShake()) return;
    // The pair is copied in order, so the pause stays first.
    const std::vector<std::int64_t> times(pattern.begin(), pattern.end());
    eng::VibrationBridge::Current().GetInstance(asker.gameObject().name()).SetVibrator(times, -1);
}
