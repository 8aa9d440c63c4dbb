#pragma once
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

// The chapter boss of hero `heroId` standing as a picture on an intro screen: its template made
// under `parent` at the parent's origin, with `pose`'s local scale and rotation, activated last.
// Null (and nothing made) when the hero, the template or the parent is missing.
eng::GameObject* ShowBossPicture(int heroId, const eng::Handle<eng::GameObject>& parent,
                                 const eng::Handle<eng::GameObject>& pose);
