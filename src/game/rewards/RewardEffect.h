#pragma once
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

// A reward screen's glow plays: shown, and its rays turning slowly from upright. Nothing for a
// missing effect.
void PlayRewardEffect(const eng::Handle<eng::GameObject>& effect);
