#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {

/// What the animation module changes on an object's sprite renderer: its sprite, by resource path,
/// and its tint. A sprite renderer component implements it; resolvers and clips find it with
/// GetComponent<ISpriteTarget>().
class ISpriteTarget {
public:
    virtual ~ISpriteTarget() = default;
    virtual void SetSpritePath(const std::string& resourcePath) = 0;
    virtual void SetSpriteColor(Color tint) = 0;
};

} // namespace eng
