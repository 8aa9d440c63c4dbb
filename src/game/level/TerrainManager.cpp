#include "game/level/TerrainManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TableLookups.h"
#include "game/level/PlayHooks.h"

void TerrainManager::Start() {
    Terrain = &gameObject();
    const ChapterItem* chapter = ChapterRowOrLast(SaveDataCom::Instance().BossId);
    const std::string tile = chapter ? chapter->tile : std::string();
    mat1 = {"TilemapMaterial/TileBgMaterial_" + tile, "TilemapMaterial/TileMaterial_" + tile};
    PlayHooks::Terrain& hooks = PlayHooks::Get().terrain;
    const bool edge = PlayHooks::Ask(hooks.setTerrainMaterial, false, gameObject(),
                                     std::string("TilemapMaterial/Terrain_") + tile);
    const bool fill =
        PlayHooks::Ask(hooks.setFillMaterials, false, gameObject(), std::vector<std::string>(mat1.begin(), mat1.end()));
    if (!edge || !fill)
        eng::Log::ErrorOnce("TerrainManager:" + gameObject().name(), "TerrainManager: '", gameObject().name(),
                            "' has no path terrain to dress");
}
