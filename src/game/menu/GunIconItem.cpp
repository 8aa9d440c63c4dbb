/*
 * Places a gun's picture at a fixed spot in its cell and scales it by gun id, doing nothing when
 * the picture is missing.
 */
#include "game/menu/GunIconItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/foundation/Live.h"
#include "game/menu/CollectionRules.h"

void GunIconItem::SetIconPosAndScale(int id) {
    eng::Image* icon = Live(Icon);
    if (!icon) return;
    const float scale = CollectionRules::GunPictureScale(id);
    icon->gameObject().transform().SetLocalPosition({140, -142, 0});
    icon->gameObject().transform().SetLocalScale({scale, scale, 1});
}
