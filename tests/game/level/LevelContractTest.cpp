/*
 * Checks the level contract's constants from two sides: each layer number must be the one the
 * engine gives for that layer's name once the physics types are registered, and IsLevelScene must
 * accept numeric scene names while refusing the named screens.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/foundation/LevelContract.h"

namespace lc = LevelContract;

TEST(LevelContractTest, LayersAreTheOnesThePhysicsMatrixNames) {
    eng::RegisterPhysicsTypes();
    const std::pair<const char*, int> layers[] = {{lc::LayerNameDefault, lc::LayerDefault},
                                                  {lc::LayerNameBody, lc::LayerBody},
                                                  {lc::LayerNameBodyHitEnemy, lc::LayerBodyHitEnemy},
                                                  {lc::LayerNameBullet, lc::LayerBullet},
                                                  {lc::LayerNameHeavy, lc::LayerHeavy},
                                                  {lc::LayerNameDissolvable, lc::LayerDissolvable}};
    // EXPECT lets the loop go on after a mismatch, so one run reports every layer that differs.
    for (auto [name, layer] : layers) EXPECT_EQ(eng::Layers::NameToLayer(name), layer) << name;
}

TEST(LevelContractTest, LevelScenesAreTheUnnamedOnes) {
    for (const char* s : {"Load", "Main", "NewChapteb", "BossStart", "Boss"}) EXPECT_FALSE(lc::IsLevelScene(s)) << s;
    for (const char* s : {"1", "20", "100"}) EXPECT_TRUE(lc::IsLevelScene(s)) << s;
}
