/*
 * Drives UIEventListener with simulated pointer input on two buttons and records what its handlers
 * do. Press and Release turn canvas points into screen pixels and run one frame, so a test can
 * look at the calls right afterwards. The first test attaches handlers by hand and checks their
 * order, the second uses the two ready-made bindings. Sounds are counted from the calls that the
 * silent audio backend has logged.
 */
#include "game/foundation/UIEventListener.h"

#include "FoundationUiFixture.h"
#include "engine/ui/UiPointer.h"
#include "game/foundation/ComAudio.h"

#include <gtest/gtest.h>

namespace {

class UIEventListenerTest : public FoundationUiFixture {
protected:
    void SetUp() override {
        FoundationUiFixture::SetUp();
        StartGame();
        LoadUiScene("Main");
        eng::CreateObject("Audio")->AddComponent<ComAudio>();
        button = MakeButton("Play", {0, 0});
        // The buttons are 120 high and their centres 600 apart, so a pointer on one can't touch
        // the other.
        other = MakeButton("Other", {0, -600});
    }

    eng::GameObject* MakeButton(const std::string& name, eng::Vec2 at) {
        eng::GameObject* go = eng::CreateObject(name, canvas);
        auto* rt = go->AddComponent<eng::RectTransform>();
        rt->SetSizeDelta({300, 120});
        rt->SetAnchoredPosition(at);
        go->AddComponent<eng::Image>();
        return go;
    }
    // Screen pixels of a canvas point (1080 x 1920 layout on 720 x 1280).
    static eng::Vec2 Screen(eng::Vec2 p) { return {360 + p.x * 2 / 3, 640 + p.y * 2 / 3}; }
    // For the second button at {0, -600}, Screen gives x = 360 and y = 640 - 400 = 240.
    void Press(eng::Vec2 at) {
        eng::UiPointer::Down(0, Screen(at));
        RunFrames(1);
    }
    void Release(eng::Vec2 at) {
        eng::UiPointer::Up(0, Screen(at));
        RunFrames(1);
    }
    // Counts over the whole test so far, as the log isn't cleared in between.
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& c : audio->Calls())
            if (c.kind == eng::SilentAudioBackend::Call::Kind::Play && c.clip == clip) ++n;
        return n;
    }

    eng::GameObject* button = nullptr;
    eng::GameObject* other = nullptr;
    std::vector<std::string> calls;
};

TEST_F(UIEventListenerTest, HandlersRunInTheOrderAddedWithTheListenersObject) {
    UIEventListener& listener = UIEventListener::Get(*button);
    EXPECT_EQ(&UIEventListener::Get(*button), &listener) << "one listener per object";
    auto note = [this](const char* what) {
        return [this, what](eng::GameObject& go) { calls.push_back(go.name() + ":" + what); };
    };
    listener.OnMouseDown.AddListener(note("a"));
    const int b = listener.OnMouseDown.AddListener(note("b"));
    listener.OnMouseDown.AddListener(note("a"));
    listener.OnMouseUp.AddListener(note("up"));
    listener.OnClick.AddListener(note("click"));
    // Removal goes by the number that AddListener returned. Adding the same handler twice keeps
    // both entries, so "a" still runs twice after "b" is gone.
    listener.OnMouseDown.RemoveListener(b);

    Press({0, 0});
    Release({0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"Play:a", "Play:a", "Play:up", "Play:click"}));

    // Released elsewhere: the release still goes to the pressed button, the click does not.
    calls.clear();
    Press({0, 0});
    Release({0, -600});
    EXPECT_EQ(calls, (std::vector<std::string>{"Play:a", "Play:a", "Play:up"}));

    // A listener with no handlers ignores its events.
    UIEventListener::Get(*other);
    calls.clear();
    Press({0, -600});
    Release({0, -600});
    EXPECT_TRUE(calls.empty());
}

// Compares the two bindings: BindGrowAndRelease answers the press with sound and growth and does
// its work on release, while BindPress works at once with neither effect.
TEST_F(UIEventListenerTest, GrowingButtonsGrowWithTheSoundOnPressAndActAfterScalingBackOnRelease) {
    UIEventListener::BindGrowAndRelease(*button, [this](eng::GameObject& go) {
        calls.push_back("work at scale " + std::to_string(go.transform().localScale().x).substr(0, 4));
    });
    UIEventListener::BindPress(*other, [this](eng::GameObject&) { calls.push_back("pressed"); });

    Press({0, 0});
    EXPECT_EQ(Plays("MenuBtn"), 1);
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(button->transform().localScale().z, 1.0f) << "btnbig adds nothing to z";
    EXPECT_TRUE(calls.empty()) << "nothing happens on the press";

    Release({0, 0});
    // The work has run within the single frame of the release. The button's return to scale 1 is
    // checked a tenth of a second later.
    EXPECT_EQ(calls.size(), 1u);
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1);

    Press({0, -600});
    EXPECT_EQ(calls.back(), "pressed");
    EXPECT_FLOAT_EQ(other->transform().localScale().x, 1) << "the press form does not grow";
    // Still the one sound from the first button: neither its release nor the press on the second
    // has added another.
    EXPECT_EQ(Plays("MenuBtn"), 1);
}

} // namespace
