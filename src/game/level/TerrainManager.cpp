/*
 * Picks terrain materials by the chapter's tile name and puts them on the path terrain of the same
 * object. DressTerrains only adds the component to the tagged objects; the materials are set later
 * by each component's own Start.
 */
#include "game/level/TerrainManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "game/foundation/LevelContract.h"
#include "engine/render/PathTerrain.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TableLookups.h"

void TerrainManager::Start() {
    Terrain = &gameObject();
    const ChapterItem* chapter = ChapterRowOrLast(SaveDataCom::Instance().BossId);
    const std::string tile = chapter ? chapter->tile : std::string();
    // The order matters: SetFillMaterials gets the two paths in this sequence, back material
    // first.
    mat1 = {"TilemapMaterial/TileBgMaterial_" + tile, "TilemapMaterial/TileMaterial_" + tile};
    eng::PathTerrain* terrain = GetComponent<eng::PathTerrain>();
    if (!terrain) {
        eng::Log::ErrorOnce("TerrainManager:" + gameObject().name(), "TerrainManager: '", gameObject().name(),
                            "' has no path terrain to dress");
        return;
    }
    terrain->SetTerrainMaterial("TilemapMaterial/Terrain_" + tile);
    terrain->SetFillMaterials({mat1.begin(), mat1.end()});
}

std::vector<eng::Handle<eng::GameObject>> TerrainManager::DressTerrains() {
    std::vector<eng::Handle<eng::GameObject>> pieces;
    for (eng::GameObject* terrain : eng::FindGameObjectsWithTag(LevelContract::TagTerrain)) {
        // The handle is stored whether or not the object has a path terrain; Start finds that out
        // and logs it.
        pieces.emplace_back(terrain);
        terrain->AddComponent<TerrainManager>();
    }
    return pieces;
}
