// World poses and active states are kept on each object; these tests move, turn, reparent and
// deactivate things after the kept values were read, and check them against poses worked out by hand.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class TransformTest : public testsupport::EngineFixture {};

void ExpectAt(const GameObject* g, Vec2 want, const char* what) {
    Vec3 p = g->transform().position();
    EXPECT_NEAR(p.x, want.x, 1e-4f) << what << " " << g->name();
    EXPECT_NEAR(p.y, want.y, 1e-4f) << what << " " << g->name();
}

TEST_F(TransformTest, WorldPosesFollowEveryChangeAboveThemAfterTheyWereRead) {
    LoadScene();
    GameObject* root = CreateObject("root");
    GameObject* arm = CreateObject("arm", root);
    GameObject* hand = CreateObject("hand", arm);
    arm->transform().SetLocalPosition({1, 0, 0});
    hand->transform().SetLocalPosition({0, 2, 0});
    ExpectAt(hand, {1, 2}, "at rest");

    // Each change is made after the hand's pose was read, so a kept pose that missed it shows.
    root->transform().SetLocalPosition({10, 0, 0});
    ExpectAt(hand, {11, 2}, "root moved");
    root->transform().SetLocalEulerAngles({0, 0, 90}); // (1, 2) turned a quarter: (-2, 1)
    ExpectAt(hand, {8, 1}, "root turned");
    EXPECT_NEAR(hand->transform().right().y, 1, 1e-5f);
    arm->transform().SetLocalScale({2, 2, 1}); // (1, 4) turned: (-4, 1)
    ExpectAt(hand, {6, 1}, "arm scaled");
    root->transform().SetLocalEulerAngles({0, 180, 0}); // mirrored: (1, 4) -> (-1, 4)
    ExpectAt(hand, {9, 4}, "root mirrored");
    EXPECT_NEAR(hand->transform().right().x, -1, 1e-5f);
    hand->transform().SetPosition({0, 0, 0});
    ExpectAt(hand, {0, 0}, "placed in the world");
    root->transform().SetLocalPosition({5, 0, 0});
    ExpectAt(hand, {-5, 0}, "placed hand follows its root");

    uint32_t before = hand->transform().WorldVersion();
    hand->transform().WorldMatrix();
    EXPECT_EQ(hand->transform().WorldVersion(), before) << "reading moves nothing";
    root->transform().SetLocalPosition({6, 0, 0});
    EXPECT_NE(hand->transform().WorldVersion(), before) << "a move above shows in the version";
}

TEST_F(TransformTest, ReparentingTakesTheNewParentsMovesAndDropsTheOldOnes) {
    LoadScene();
    GameObject* left = CreateObject("left");
    GameObject* right = CreateObject("right");
    left->transform().SetLocalPosition({-5, 0, 0});
    right->transform().SetLocalPosition({5, 0, 0});
    right->transform().SetLocalEulerAngles({0, 0, 90});
    GameObject* item = CreateObject("item", left);
    GameObject* tip = CreateObject("tip", item);
    item->transform().SetLocalPosition({1, 0, 0});
    tip->transform().SetLocalPosition({1, 0, 0});
    ExpectAt(tip, {-3, 0}, "under left");

    item->SetParent(right, true);
    ExpectAt(tip, {-3, 0}, "kept in place");
    left->transform().SetLocalPosition({-50, 0, 0});
    ExpectAt(tip, {-3, 0}, "the old parent no longer moves it");
    right->transform().SetLocalPosition({6, 0, 0});
    ExpectAt(tip, {-2, 0}, "the new parent does");

    // Under right the item stands at (0, 9) turned -90 (the pose it took when it came over); kept
    // as local under left at (-50, 0), the tip is one unit down from there.
    item->SetParent(left, false);
    ExpectAt(tip, {-50, 8}, "local pose under the old parent");
    item->SetParent(nullptr, true);
    left->transform().SetLocalPosition({0, 0, 0});
    ExpectAt(tip, {-50, 8}, "a root moves with nobody");
}

TEST_F(TransformTest, ActiveInHierarchyFollowsParentsThroughDeactivationAndReparenting) {
    LoadScene();
    GameObject* shelf = CreateObject("shelf");
    GameObject* box = CreateObject("box", shelf);
    GameObject* lid = CreateObject("lid", box);
    GameObject* store = CreateObject("store", nullptr, false);
    EXPECT_TRUE(lid->activeInHierarchy());
    shelf->SetActive(false);
    EXPECT_FALSE(box->activeInHierarchy());
    EXPECT_FALSE(lid->activeInHierarchy());
    EXPECT_TRUE(lid->activeSelf());
    shelf->SetActive(true);
    EXPECT_TRUE(lid->activeInHierarchy());

    box->SetParent(store, true);
    EXPECT_FALSE(lid->activeInHierarchy()) << "under an inactive parent";
    store->SetActive(true);
    EXPECT_TRUE(lid->activeInHierarchy());
    box->SetActive(false);
    box->SetParent(shelf, true);
    EXPECT_FALSE(lid->activeInHierarchy()) << "its own flag still holds it off";
    box->SetActive(true);
    EXPECT_TRUE(lid->activeInHierarchy());

    // Components hear it as their object's state changes, in both directions.
    auto* rec = lid->AddComponent<testsupport::Recorder>();
    rec->label = "lid";
    testsupport::Recorder::Log().clear();
    shelf->SetActive(false);
    EXPECT_FALSE(rec->isActiveAndEnabled());
    shelf->SetActive(true);
    EXPECT_TRUE(rec->isActiveAndEnabled());
    std::vector<std::string> want = {"lid.OnDisable", "lid.OnEnable"};
    EXPECT_EQ(testsupport::Recorder::Log(), want);
}

} // namespace
