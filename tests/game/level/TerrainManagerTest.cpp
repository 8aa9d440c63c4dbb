/*
 * Checks that terrain pieces take their material names from the tile of the chapter row, both when
 * a TerrainManager is added by hand and when a HUD has to find the piece by its tag. Each test
 * builds its objects after LoadScene, then runs one frame before reading the names.
 */
#include "LevelFixture.h"

#include "engine/render/PathTerrain.h"
#include "game/foundation/LevelContract.h"
#include "game/level/TerrainManager.h"

using namespace leveltest;
using eng::GameObject;

class TerrainManagerTest : public LevelFixture {};

TEST_F(TerrainManagerTest, DressesTheTerrainInTheChaptersMaterials) {
    // The expected tile is read from the row itself, so the test doesn't depend on what the table
    // holds.
    SaveDataCom::Instance().BossId = 2;
    const std::string tile = ChapterRowOrLast(2)->tile;
    eng::LogCapture cap;
    LoadScene("1");
    GameObject* ground = eng::CreateObject("Ground");
    auto* terrain = ground->AddComponent<eng::PathTerrain>();
    ground->AddComponent<TerrainManager>();
    eng::CreateObject("Bare")->AddComponent<TerrainManager>();
    RunFrames(1);
    EXPECT_EQ(terrain->terrainMaterial, "TilemapMaterial/Terrain_" + tile);
    EXPECT_EQ(terrain->fillMaterials, (std::vector<std::string>{"TilemapMaterial/TileBgMaterial_" + tile,
                                                                "TilemapMaterial/TileMaterial_" + tile}));
    EXPECT_TRUE(cap.Contains("'Bare' has no path terrain"));
}

TEST_F(TerrainManagerTest, TheHudDressesEveryPieceTaggedTerrain) {
    LoadScene("1");
    GameObject* ground = eng::CreateObject("Ground");
    // No TerrainManager is added here, so finding one after the frame shows that the HUD attached
    // it.
    ground->SetTag(LevelContract::TagTerrain);
    auto* terrain = ground->AddComponent<eng::PathTerrain>();
    eng::CreateObject("HUD")->AddComponent<UIManager>();
    RunFrames(1);
    EXPECT_NE(ground->GetComponent<TerrainManager>(), nullptr);
    EXPECT_TRUE(terrain->terrainMaterial.starts_with("TilemapMaterial/Terrain_"));
}
