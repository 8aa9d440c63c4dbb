#include "CharacterFixture.h"

#include "engine/anim/IKManager2D.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/anim/SpriteResolver.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/BodySkinCtrl.h"

namespace characters {
namespace {

using eng::GameObject;

class BodySkinCtrlTest : public CharacterFixture {
protected:
    // A rig: an animator on the root, a library of two skins (the body has only the first), a
    // head and a body resolver in the first skin and two IK managers.
    BodySkinCtrl* Rig() {
        GameObject* root = eng::CreateObject("Rig");
        root->AddComponent<eng::Animator>()->SetController("level/Enemy");
        root->AddComponent<eng::SpriteLibrary>()->SetSpriteLibraryAsset("level/SkinLib");
        for (const char* part : {"Head", "Body"}) {
            GameObject* g = eng::CreateObject(part, root);
            g->AddComponent<eng::SpriteRenderer>();
            g->AddComponent<eng::SpriteResolver>()->SetCategoryAndLabel(part, "00");
        }
        eng::CreateObject("ArmL", root)->AddComponent<eng::IKManager2D>();
        eng::CreateObject("ArmR", root, false)->AddComponent<eng::IKManager2D>();
        return root->AddComponent<BodySkinCtrl>();
    }
    static eng::SpriteResolver& Resolver(BodySkinCtrl* skin, const char* part) {
        return *skin->gameObject().Find(part)->GetComponent<eng::SpriteResolver>();
    }
};

TEST_F(BodySkinCtrlTest, ASkinMissingFromAPartsLibraryLeavesThatPartAsItIs) {
    BodySkinCtrl* skin = Rig();
    ASSERT_EQ(skin->_spriteResolvers.size(), 2u);
    EXPECT_EQ(skin->GetSkin(), "00");
    skin->ChangeSkin("01");
    EXPECT_EQ(Resolver(skin, "Head").GetLabel(), "01");
    EXPECT_EQ(Resolver(skin, "Body").GetLabel(), "00");
    EXPECT_EQ(skin->gameObject().Find("Head")->GetComponent<eng::SpriteRenderer>()->sprite.path(), "Sprites/Head_01");
    EXPECT_EQ(skin->GetSkin(), "01");
    skin->ChangeSkin("07");
    EXPECT_EQ(skin->GetSkin(), "01");
}

TEST_F(BodySkinCtrlTest, TheSolversAndTheAnimatorSwitchOff) {
    BodySkinCtrl* skin = Rig();
    ASSERT_EQ(skin->_IKManagers.size(), 2u) << "inactive managers are collected too";
    skin->DisableAllIK();
    for (const auto& ik : skin->_IKManagers) EXPECT_FALSE(ik->enabled());
    skin->DisableAnimator();
    EXPECT_FALSE(skin->_bodyAni->enabled());
    skin->AbleAnimator();
    EXPECT_TRUE(skin->_bodyAni->enabled());
}

// The callback runs in the first frame in which the animator has run its time, counted only while
// the animator is on.
TEST_F(BodySkinCtrlTest, TheCallbackRunsOnceTheAnimatorHasRunItsTime) {
    BodySkinCtrl* skin = Rig();
    Steps(1);
    skin->DisableAnimator();
    int calls = 0;
    skin->PlayAnimation("Dead", [&] { ++calls; }, 0.15f);
    EXPECT_TRUE(skin->_bodyAni->enabled());
    EXPECT_TRUE(skin->_bodyAni->keepAnimatorStateOnDisable());
    EXPECT_EQ(skin->_bodyAni->GetCurrentAnimatorStateInfo().name, "Dead");
    Steps(4);
    skin->DisableAnimator();
    Steps(20);
    EXPECT_EQ(calls, 0) << "the count stops while the animator is off";
    skin->AbleAnimator();
    Steps(4); // 0.16 s counted after these
    EXPECT_EQ(calls, 0);
    Steps(1);
    EXPECT_EQ(calls, 1);
    Steps(10);
    EXPECT_EQ(calls, 1) << "once";
}

} // namespace
} // namespace characters
