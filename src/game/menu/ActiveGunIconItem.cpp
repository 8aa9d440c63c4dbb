/*
 * Scales a gun offer's picture evenly in width and height by the rule for its id; without a live
 * Icon nothing happens.
 */
#include "game/menu/ActiveGunIconItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/foundation/Live.h"
#include "game/menu/CollectionRules.h"

void ActiveGunIconItem::SetIconScale(int id) {
    eng::Image* icon = Live(Icon);
    if (!icon) return;
    const float scale = CollectionRules::GunPictureScale(id);
    icon->gameObject().transform().SetLocalScale({scale, scale, 1});
}
