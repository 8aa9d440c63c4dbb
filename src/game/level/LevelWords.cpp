/*
 * Keeps one set of word pictures alive across scenes and finds them by name.
 */
#include "game/level/LevelWords.h"

#include "engine/core/Objects.h"
#include "game/foundation/Live.h"

void LevelWords::Awake() {
    // An object that fails to claim the instance stops here and is not made persistent.
    if (!ClaimInstance()) return;
    eng::MarkPersistent(&gameObject());
}

const eng::SpriteRef* LevelWords::SpriteNamed(const std::string& dieTypeName) const {
    const std::pair<const char*, const eng::SpriteRef*> words[] = {
        {"NiceHit", &NiceHit},   {"NiceShot", &NiceShot},         {"HeadShot", &HeadShot},
        {"Good", &Good},         {"FreeFall", &FreeFall},         {"AchillesHeel", &AchillesHeel},
        {"CrushDown", &CrushDown}, {"AcidPool", &AcidPool},       {"BoomHit", &BoomHit},
        {"Spicy", &Spicy}};
    // The match is exact and case-sensitive, so a new picture needs an entry in this table.
    for (const auto& [name, sprite] : words)
        if (dieTypeName == name) return sprite;
    return nullptr;
}
