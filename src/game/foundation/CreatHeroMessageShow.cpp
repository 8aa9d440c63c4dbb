/*
 * Forwards skin changes to the preview model of the shown hero or gun; without a model nothing
 * happens.
 */
#include "game/foundation/CreatHeroMessageShow.h"

#include "game/foundation/PreviewModel.h"

void CreatHeroMessageShow::ChangeSkin(int id, int skinId) {
    if (PreviewModel* preview = PreviewOf(player)) preview->ChangeSkinForMessage(id, skinId);
}

void CreatHeroMessageShow::ChangeGunSkin(int id, int skinId) {
    if (PreviewModel* preview = PreviewOf(gun)) preview->ChangeSkinForMessage(id, skinId);
}
