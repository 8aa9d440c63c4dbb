#include "game/foundation/PanelSteps.h"

#include "game/foundation/PanelManager.h"
#include "game/foundation/SaveDataCom.h"

namespace {
// Every dialog of the game leaves its scene after the same short pause.
constexpr float LoadDelaySeconds = 0.3f;
} // namespace

void LoadSceneSoon(const std::string& scene) {
    if (PanelManager* panels = PanelManager::Instance()) panels->LoadScene(scene, LoadDelaySeconds);
}

void LoadStoredLevel() { LoadSceneSoon(std::to_string(SaveDataCom::Instance().CurrentLevel)); }
