/*
 * Tests two image effects that work by giving the image a material. The first shows a shine in a
 * repeating cycle and takes its material away between sweeps, while paused and when switched off.
 * The second keeps its material and copies its fields into it as frames run. Both are built by
 * MakeImageWith, and the tests then let time pass and read shader names and properties from the
 * image.
 */
#include "game/foundation/SetFlowTexMaterial.h"

#include "FoundationUiFixture.h"
#include "game/foundation/SetFlowTexMaterial2.h"

#include <gtest/gtest.h>

namespace {

class SetFlowTexMaterialTest : public FoundationUiFixture {
protected:
    void SetUp() override {
        FoundationUiFixture::SetUp();
        LoadUiScene("Main");
    }

    // An image with the effect, its fields set before it wakes.
    template <class E, class F>
    E* MakeImageWith(F&& set) {
        // Created inactive, so the effect does not wake when it is added. The order matters: the
        // fields are set first, and SetActive(true) then wakes the effect with them in place.
        eng::GameObject* go = eng::CreateObject("Shiny", canvas, false);
        go->AddComponent<eng::RectTransform>();
        image = go->AddComponent<eng::Image>();
        // A material from before, so that a test can see the effect clear it on creation.
        image->SetMaterial(eng::UiMaterial{"Left over", {}});
        E* effect = go->AddComponent<E>();
        set(*effect);
        go->SetActive(true);
        return effect;
    }
    bool Shining() const { return image->material() && image->material()->shader == "UI/Shine"; }

    eng::Image* image = nullptr;
};

TEST_F(SetFlowTexMaterialTest, TheShineSweepsEveryFourSecondsAfterItsDelayAndThenDropsItsMaterial) {
    SetFlowTexMaterial* shine = MakeImageWith<SetFlowTexMaterial>([](SetFlowTexMaterial& s) {
        s.shader = "UI/Shine";
        s.delayTime = 0.5f;
        // Both this length and the skew below lie outside the accepted range; the material must
        // later show 0.5 and 0.
        s.length = 0.9f;
        s.skewRadio = -1;
    });
    EXPECT_EQ(image->material(), nullptr) << "cleared when created";
    struct Step {
        double at;
        bool shining;
    };
    // Sweep there and back (2 s) after the delay, then 0.5 s of fading; again once 4 s have passed.
    const Step steps[] = {{0.49, false}, {0.51, true}, {2.9, true}, {3.01, false}, {4.45, false}, {4.56, true}};
    double now = 0;
    for (const Step& s : steps) {
        RunSeconds(s.at - now);
        now = s.at;
        EXPECT_EQ(Shining(), s.shining) << "at " << s.at << " s";
    }
    const eng::UiMaterial& m = *image->material();
    EXPECT_FLOAT_EQ(m.Get<float>("_Lengthlitandlar"), 0.5f) << "length is kept within 0..0.5";
    EXPECT_FLOAT_EQ(m.Get<float>("_SkewRadio"), 0);
    EXPECT_GT(m.Get<float>("_MoveTime"), 0);
    EXPECT_FLOAT_EQ(m.Get<float>("_WidthRate"), 1);
    for (const char* name : {"_FlowlightColor", "_Power", "_MoveSpeed", "_LargeWidth", "_LittleWidth", "_HeightRate",
                             "_XOffset", "_YOffset"})
        EXPECT_TRUE(m.Has(name)) << name;
    EXPECT_FLOAT_EQ(m.Get<eng::Color>("_FlowlightColor").g, 0.92f);

    RunSeconds(1.0); // past the previous fade: its colour came back to 150/255
    EXPECT_FLOAT_EQ(shine->color.a, 150.0f / 255.0f);

    shine->PauseFlow();
    EXPECT_EQ(image->material(), nullptr);
    EXPECT_FLOAT_EQ(shine->moveTime, 0) << "rewound";
    // Longer than a whole 4 s cycle, so a timer still running would have started a sweep.
    RunSeconds(6);
    EXPECT_EQ(image->material(), nullptr) << "no sweep while paused";
    shine->ResumeFlow();
    // After resuming, the effect is dark at 4.45 s and lit at 4.55 s, on either side of the same
    // 4.5 s mark as in the table above.
    RunSeconds(4.45);
    EXPECT_FALSE(Shining());
    RunSeconds(0.1);
    EXPECT_TRUE(Shining());

    image->gameObject().SetActive(false);
    EXPECT_EQ(image->material(), nullptr) << "switched off, it drops the material";
}

TEST_F(SetFlowTexMaterialTest, TheMovingTextureKeepsItsMaterialUpToDate) {
    eng::LogCapture log;
    SetFlowTexMaterial2* flow = MakeImageWith<SetFlowTexMaterial2>([](SetFlowTexMaterial2& f) {
        f.flowTex = "UI/Flow/stripes";
        f.tiling = {2, 3};
    });
    // The line is logged while the effect is created, so the capture has to start before that. Its
    // later commas are full-width characters and must match as they stand.
    EXPECT_TRUE(log.Contains(" widthRate1, heightRate1， xOffsetRate0， yOffsetRate0"));
    RunFrames(1);
    ASSERT_NE(image->material(), nullptr);
    const eng::UiMaterial& m = *image->material();
    EXPECT_EQ(m.shader, "UI/Unlit/AddFlowTex");
    EXPECT_EQ(m.Get<std::string>("_FlowTex"), "UI/Flow/stripes");
    EXPECT_EQ(m.Get<eng::Vec2>("_Tiling"), (eng::Vec2{2, 3}));
    EXPECT_FLOAT_EQ(m.Get<float>("_ClipSoftX"), 10);
    EXPECT_FLOAT_EQ(m.Get<float>("_AmScale"), 0.05f);
    flow->tintCol = {1, 0, 0, 1};
    RunFrames(1);
    // Asks the image for its material again, so the check holds whether the frame updated the old
    // material or put a new one in place.
    EXPECT_EQ(image->material()->Get<eng::Color>("_FlowlightColor"), (eng::Color{1, 0, 0, 1}));
}

} // namespace
