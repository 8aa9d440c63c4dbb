#pragma once
#include "engine/core/Component.h"
#include "game/foundation/MonoSingleton.h"
#include "engine/render/SpriteRef.h"

#include <string>

// The kill words: one picture per die type, named after it, that rises over a character when it
// dies. One object holds them for the whole run.
class LevelWords : public MonoSingleton<LevelWords> {
public:
    eng::SpriteRef NiceHit, NiceShot, HeadShot, Good, FreeFall, AchillesHeel, CrushDown, AcidPool, BoomHit, Spicy;

    // The picture named `dieTypeName`, or null for another name.
    const eng::SpriteRef* SpriteNamed(const std::string& dieTypeName) const;

private:
    void Awake() override;
};
