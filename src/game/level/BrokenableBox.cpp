/*
 * Turns one hit into a broken box: the sprite is shattered, the pieces are given a look, and the
 * level's shared force is set off at the hit point. Each later stage relies on the one before it,
 * and a missing part is logged and costs only its own effect.
 */
#include "game/level/BrokenableBox.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BreakableSprite.h"
#include "engine/render/SpritePieceRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/MissingPart.h"
#include "game/level/ExplosionWoker.h"
#include "game/level/GameManager.h"
#include "game/level/LevelFurniture.h"

void BrokenableBox::Awake() {
    // A reference set in the scene wins; the object is searched only when there is none.
    if (!_breakable) _breakable = gameObject().GetComponent<eng::BreakableSprite>();
}

void BrokenableBox::OnHit(eng::Vec2 pos) {
    eng::BreakableSprite* breakable = _breakable.Get();
    if (!breakable) {
        LogMissingPart("BrokenableBox", gameObject(), "BreakableSprite", "it does not break");
        return;
    }
    // A second bullet touching the same box stops here, so the pieces are not dressed twice and no
    // second force goes off.
    if (breakable->IsShattered()) return;
    breakable->Shatter();
    // Done before the manager is looked up, so the pieces are drawn even in a level without one.
    DressPieces();
    gameplay::GameManager* manager = LevelFurniture::Manager(*this);
    if (!manager) return;
    eng::GameObject* woker = manager->ExplosionWoker.Get();
    ExplosionWoker* force = woker ? woker->GetComponent<ExplosionWoker>() : nullptr;
    if (force)
        force->doExplosion({pos.x, pos.y, 0});
    else
        LogMissingPart("BrokenableBox", manager->gameObject(), "ExplosionWoker", "the pieces fall where they broke");
}

void BrokenableBox::DressPieces() {
    const eng::SpriteRenderer* look = gameObject().GetComponent<eng::SpriteRenderer>();
    if (!look) {
        LogMissingPart("BrokenableBox", gameObject(), "SpriteRenderer", "its pieces are not drawn");
        return;
    }
    const eng::BreakableSprite& breakable = *_breakable;
    for (size_t i = 0; i < breakable.fragmentObjects().size(); ++i) {
        eng::GameObject* piece = breakable.fragmentObjects()[i].Get();
        // A piece may be gone already. The index still counts it, because `fragments()` is read at
        // the same position for the outline below.
        if (!piece) continue;
        // A piece is debris: blasts push it as loose scenery, and bullets bounce off it without
        // looking for a box to break.
        piece->SetTag("Untagged");
        auto* draw = piece->AddComponent<eng::SpritePieceRenderer>();
        draw->sprite = look->sprite;
        draw->color = look->color;
        draw->sortingLayerName = look->sortingLayerName;
        draw->sortingOrder = look->sortingOrder;
        draw->outline = breakable.fragments()[i].vertices;
    }
}
