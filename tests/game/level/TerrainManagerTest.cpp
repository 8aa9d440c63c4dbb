#include "LevelFixture.h"

#include "game/foundation/TableLookups.h"
#include "game/level/TerrainManager.h"

using namespace leveltest;
using eng::GameObject;

class TerrainManagerTest : public LevelFixture {};

TEST_F(TerrainManagerTest, DressesTheTerrainInTheChaptersMaterials) {
    std::map<std::string, std::vector<std::string>> dressed;
    PlayHooks::Get().terrain.setTerrainMaterial = [&](GameObject& go, const std::string& path) {
        dressed[go.name()].push_back(path);
        return go.name() != "Bare";
    };
    PlayHooks::Get().terrain.setFillMaterials = [&](GameObject& go, const std::vector<std::string>& paths) {
        for (const auto& p : paths) dressed[go.name()].push_back(p);
        return go.name() != "Bare";
    };
    SaveDataCom::Instance().BossId = 2;
    const std::string tile = ChapterRowOrLast(2)->tile;
    eng::LogCapture cap;
    LoadScene("1", [](eng::Scene& scene) {
        scene.AddRoot(std::make_unique<GameObject>("Ground"))->AddComponent<TerrainManager>();
        scene.AddRoot(std::make_unique<GameObject>("Bare"))->AddComponent<TerrainManager>();
    });
    RunFrames(1);
    EXPECT_EQ(dressed["Ground"], (std::vector<std::string>{"TilemapMaterial/Terrain_" + tile,
                                                           "TilemapMaterial/TileBgMaterial_" + tile,
                                                           "TilemapMaterial/TileMaterial_" + tile}));
    EXPECT_TRUE(cap.Contains("'Bare' has no path terrain"));
    EXPECT_FALSE(cap.Contains("'Ground'"));
}
