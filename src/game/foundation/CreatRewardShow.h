#pragma once
#include "game/foundation/ModelPreviewStage.h"

// The stage of the draw result screen ("CapsuleRewardShow"): heroes and guns without skin changes.
class CreatRewardShow : public ModelPreviewStage {};
