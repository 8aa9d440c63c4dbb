/*
 * Checks that a resolver picks its sprite from a library by category and label, and that
 * SpriteSkin switches the resolvers of a whole rig together. The expected values depend on the
 * content of anim/HeroLib: Head and ArmL have the labels 00 and 01, while Body has 00 but not 01.
 * Tests read the result from the SpriteRenderer beside each resolver, since that is where the
 * chosen sprite ends up.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/anim/SpriteResolver.h"
#include "engine/anim/SpriteSkin.h"

using namespace eng;

class SkinTest : public animtest::AnimFixture {
protected:
    /// "Hero01" (the library) > "Body" > {"Head", "ArmL" (inactive)}: each part a resolver on its
    /// first skin.
    GameObject* MakeSkinnedRig() {
        auto* root = CreateObject("Hero01");
        // The library has to be in place before the parts are made, because Part resolves its
        // first sprite at once and expects that to succeed.
        root->AddComponent<SpriteLibrary>()->SetSpriteLibraryAsset("anim/HeroLib");
        auto* body = Part("Body", root);
        Part("Head", body);
        Part("ArmL", body)->SetActive(false);
        return root;
    }
    static GameObject* Part(const char* name, GameObject* parent) {
        auto* go = CreateObject(name, parent);
        go->AddComponent<SpriteRenderer>();
        // The object's name doubles as the category, so a new part needs a category of that name
        // with a label 00 in the library.
        EXPECT_TRUE(go->AddComponent<SpriteResolver>()->SetCategoryAndLabel(name, "00"));
        return go;
    }
    static const std::string& SpriteOf(GameObject* rig, const char* path) {
        return rig->Find(path)->GetComponent<SpriteRenderer>()->sprite.path();
    }
};

TEST_F(SkinTest, SkinsSwitchByLabelAndAMissingPairLeavesThatPart) {
    GameObject* rig = MakeSkinnedRig();
    SpriteSkin skin;
    skin.Collect(*rig);
    ASSERT_EQ(skin.resolvers().size(), 3u); // the inactive arm too
    EXPECT_EQ(skin.resolvers()[0]->gameObject().name(), "Body");
    EXPECT_EQ(skin.resolvers()[2]->gameObject().name(), "ArmL");

    // The result counts the parts that switched: Head and ArmL, but not Body, which makes 2 of 3.
    EXPECT_EQ(skin.SetSkin("01"), 2);
    EXPECT_EQ(SpriteOf(rig, "Body/Head"), "Sprites/Head_01");
    EXPECT_EQ(SpriteOf(rig, "Body/ArmL"), "Sprites/ArmL_01");
    // The body has no second skin: it keeps its picture and label, and being first it is the
    // skin the rig reports.
    EXPECT_EQ(SpriteOf(rig, "Body"), "Sprites/Body_00");
    EXPECT_EQ(skin.GetSkin(), "00");
    EXPECT_EQ(rig->Find("Body/Head")->GetComponent<SpriteResolver>()->GetLabel(), "01");

    // A label no part has changes nothing.
    EXPECT_EQ(skin.SetSkin("07"), 0);
    EXPECT_EQ(SpriteOf(rig, "Body/Head"), "Sprites/Head_01");
}

TEST_F(SkinTest, AResolverTakesItsObjectsNameAndTheNearestLibrary) {
    auto* root = CreateObject("Hero01");
    root->AddComponent<SpriteLibrary>()->SetSpriteLibraryAsset("anim/HeroLib");
    // Neck carries no library, so the search has to go past the direct parent up to the root.
    auto* head = CreateObject("Head", CreateObject("Neck", root));
    auto* target = head->AddComponent<SpriteRenderer>();
    auto* resolver = head->AddComponent<SpriteResolver>();
    EXPECT_EQ(resolver->GetCategory(), "Head");
    EXPECT_EQ(resolver->spriteLibrary(), root->GetComponent<SpriteLibrary>());
    EXPECT_TRUE(resolver->SetCategoryAndLabel("", "01"));
    EXPECT_EQ(target->sprite.path(), "Sprites/Head_01");
    // A pair that cannot be found must leave the earlier category in place, not store the failed
    // one.
    EXPECT_FALSE(resolver->SetCategoryAndLabel("Tail", "00"));
    EXPECT_EQ(resolver->GetCategory(), "Head");

    // Without a library nothing resolves.
    auto* loose = CreateObject("Head")->AddComponent<SpriteResolver>();
    EXPECT_FALSE(loose->SetCategoryAndLabel("Head", "00"));
    EXPECT_EQ(loose->GetLabel(), "");
}
