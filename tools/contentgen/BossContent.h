#pragma once
#include "ContentCatalog.h"

namespace content {

/// Adds the boss fight: the boss introduction ("Scenes/BossStart"), the fight scene that dresses
/// itself for the chapter ("Scenes/Boss"), and the fight's two stacked screens
/// ("Prefabs/UI/BossNoBulletPanel", "Prefabs/UI/BossEscapedPanel").
void AddBossContent(ContentCatalog& out, const ContentInputs& inputs);

} // namespace content
