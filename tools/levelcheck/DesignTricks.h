#pragma once
#include "ShotSearch.h"
#include "contentgen/LevelContent.h"

namespace levelcheck {

/// What a level's design says its trick rules out; a scene without a design names none. For the
/// checker's users that link the level designs.
inline TrickRule DesignTrick(int level) {
    for (const content::LevelDesign& d : content::LevelDesigns())
        if (d.number == level) switch (d.trick) {
            case content::Trick::Named: return TrickRule::NoStraightWin;
            case content::Trick::OneLine: return TrickRule::OneLine;
            case content::Trick::Plain: return TrickRule::None;
            }
    return TrickRule::None;
}

} // namespace levelcheck
