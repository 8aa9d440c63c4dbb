/*
 * Drives a Slider through its setters and through simulated pointer input, then checks the value,
 * the reported changes and the layout of the fill and handle. The slider shows its value by moving
 * the anchors of those two rectangles, so the fixture gives them parents that stretch over the
 * whole 400-unit width.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

using namespace eng;
using uitest::UiFixture;

namespace {

/// A 400 x 40 slider at the centre with a stretched fill area and handle area.
class SliderTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* go = MakeRect(canvas, "Slider", {0, 0}, {400, 40});
        go->AddComponent<Image>();
        slider = go->AddComponent<Slider>();
        // Full anchors with a zero size delta make the child exactly as large as its parent.
        auto stretched = [&](GameObject* parent, const char* name) {
            GameObject* g = MakeRect(parent, name, {0, 0}, {0, 0});
            auto* rt = g->GetComponent<RectTransform>();
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({1, 1});
            return g;
        };
        fill = stretched(stretched(go, "Fill Area"), "Fill")->GetComponent<RectTransform>();
        handle = MakeRect(stretched(go, "Handle Slide Area"), "Handle", {0, 0}, {20, 0})->GetComponent<RectTransform>();
        // The anchors stretch the handle vertically only; its width stays at the 20 units of its
        // size delta.
        handle->SetAnchorMin({0, 0});
        handle->SetAnchorMax({0, 1});
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueStaysInItsRangeAndReportsChanges) {
    slider->SetMaxValue(10);
    slider->SetValue(15);
    EXPECT_EQ(slider->value(), 10);
    slider->SetValue(10);
    EXPECT_EQ(changes, (std::vector<float>{10})) << "setting the same value says nothing";
    // Pulling the value from 10 to 4 counts as a change and is reported, while the later minimum
    // of 2 leaves it alone and reports nothing.
    slider->SetMaxValue(4);
    EXPECT_EQ(slider->value(), 4) << "a narrower range pulls the value in";
    slider->SetMinValue(2);
    slider->SetValue(3);
    // (3 - 2) / (4 - 2) is 0.5, which puts the fill's right edge and the handle halfway across.
    EXPECT_EQ(slider->normalizedValue(), 0.5f);
    EXPECT_EQ(changes, (std::vector<float>{10, 4, 3}));

    EXPECT_EQ(fill->anchorMax().x, 0.5f);
    EXPECT_EQ(fill->anchorMin().x, 0);
    EXPECT_EQ(handle->anchorMin().x, 0.5f);
    EXPECT_EQ(handle->anchorMax().x, 0.5f);
    EXPECT_NEAR(handle->gameObject().transform().position().x, 0, 1e-3f) << "the handle sits at the middle";
    EXPECT_NEAR(fill->rect().width, 200, 1e-3f);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer) {
    slider->SetMaxValue(20);
    // The slider's left edge is at -200, so the press lies 300 of 400 units across, and 0.75 * 20
    // is 15.
    UiPointer::Down(0, Screen({100, 0}));
    RunFrames(1);
    EXPECT_NEAR(slider->value(), 15, 1e-3f) << "three quarters across";
    UiPointer::Move(0, Screen({102, 0}));
    RunFrames(1);
    EXPECT_NEAR(slider->value(), 15.1f, 1e-3f) << "sliders drag without a threshold";
    UiPointer::Move(0, Screen({-600, 0}));
    RunFrames(1);
    EXPECT_EQ(slider->value(), 0) << "past the end stops at the minimum";
    UiPointer::Up(0, Screen({-600, 0}));
    RunFrames(1);

    slider->interactable = false;
    // The same press gave 15 above, so a value still at 0 shows that the input was ignored.
    UiPointer::Down(0, Screen({100, 0}));
    UiPointer::Up(0, Screen({100, 0}));
    RunFrames(1);
    EXPECT_EQ(slider->value(), 0);
}

} // namespace
