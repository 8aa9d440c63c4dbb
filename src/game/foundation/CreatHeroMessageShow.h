#pragma once
#include "game/foundation/ModelPreviewStage.h"

// The stage of the hero and gun detail screens and the login reward ("HeroMessageShow"), where
// the screen can change the shown skin.
class CreatHeroMessageShow : public ModelPreviewStage {
public:
    // Shows the shown hero as hero `id` in skin `skinId`; nothing without a hero.
    void ChangeSkin(int id, int skinId);
    // The same for the shown gun.
    void ChangeGunSkin(int id, int skinId);
};
