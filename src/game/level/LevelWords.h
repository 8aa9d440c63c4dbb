#pragma once
#include "engine/core/Component.h"
#include "engine/render/SpriteRef.h"

#include <string>

// The kill words: one picture per die type, named after it, that rises over a character when it
// dies. One object holds them for the whole run.
class LevelWords : public eng::Component {
public:
    eng::SpriteRef NiceHit, NiceShot, HeadShot, Good, FreeFall, AchillesHeel, CrushDown, AcidPool, BoomHit, Spicy;

    // The words of the run, or null when none exists (or it is gone).
    static LevelWords* Instance();
    // The picture named `dieTypeName`, or null for another name.
    const eng::SpriteRef* SpriteNamed(const std::string& dieTypeName) const;

private:
    void Awake() override;
};
