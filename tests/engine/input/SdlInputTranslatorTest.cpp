/*
 * Feeds hand-built SDL events to the translator and checks the pointer stream and key presses that
 * Input makes of them. Each Send passes its events on in order and then runs one input phase,
 * after which the listener's log shows the result. The cases cover the coordinate flip, the
 * sharing of finger indices between mouse and touches, synthetic events and key mapping.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputTestSupport.h"
#include "engine/input/SdlInputTranslator.h"

using namespace eng;
using inputtest::RecordingListener;
using Lines = std::vector<std::string>;

namespace {

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so only the member that belongs to the event type is filled. For
    // motion the button argument is ignored.
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives touch positions as fractions of the window from 0 to 1, unlike the mouse, which uses
// pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// A bare Input system: the translator needs no engine, and listeners see what it fed.
class SdlInputTranslatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        input.SetScreenSize({200, 100});
        input.AddPointerListener(ui);
    }
    void Send(std::initializer_list<SDL_Event> events) {
        // All the events of one call fall into the same input phase; use separate calls for
        // separate frames.
        for (const SDL_Event& e : events) sdl.HandleSdlEvent(e);
        input.OnPhase(FramePhase::Input);
    }
    // Must stay above sdl, which is constructed with a reference to it; members are built in the
    // order they are declared.
    Input input;
    SdlInputTranslator sdl{input};
    RecordingListener ui;
};

TEST_F(SdlInputTranslatorTest, PixelRowsFromTheTopBecomeBottomLeftCoordinates) {
    Send({Mouse(SDL_MOUSEMOTION, 10, 0), Mouse(SDL_MOUSEMOTION, 10, 99), Mouse(SDL_MOUSEMOTION, 0, 100)});
    Send({Finger(SDL_FINGERDOWN, 1, 0.25f, 0.1f), Finger(SDL_FINGERMOTION, 1, 1.0f, 1.0f)});
    Send({Finger(SDL_FINGERUP, 1, 0.0f, 0.0f)});
    // With a height of 100, y becomes 100 minus the row: row 0 gives 100 and row 99 gives 1. For
    // the touch, 0.25 * 200 = 50 and (1 - 0.1) * 100 = 90.
    EXPECT_EQ(ui.log, (Lines{"hover 0 (10,100)", "hover 0 (10,1)", "hover 0 (0,0)", // top row, bottom row
                             "down 0 (50,90)", "move 0 (200,0)", "up 0 (0,100)"}));
}

TEST_F(SdlInputTranslatorTest, MouseButtonLeftIsFingerZero) {
    // The right button neither presses nor lifts. If its release counted, finger 0 would be up
    // before MouseButtonHeld is checked.
    Send({Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEBUTTONDOWN, 20, 30),
          Mouse(SDL_MOUSEMOTION, 25, 35), Mouse(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_RIGHT),
          Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f)}); // a touch screen too: the touch takes the next index
    EXPECT_TRUE(input.MouseButtonHeld());
    // Motion is a move while the left button is held and a hover after its release, so the last
    // event changes kind.
    Send({Mouse(SDL_MOUSEBUTTONUP, 26, 36), Mouse(SDL_MOUSEMOTION, 27, 37)});
    EXPECT_EQ(ui.log, (Lines{"down 0 (20,70)", "move 0 (25,65)", "down 1 (100,50)", "up 0 (26,64)",
                             "hover 0 (27,63)"}));
    EXPECT_FALSE(input.MouseButtonHeld());
}

TEST_F(SdlInputTranslatorTest, MouseEventsSynthesisedFromTouchesAreDropped) {
    Send({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          Mouse(SDL_MOUSEMOTION, 100, 50, 0, SDL_TOUCH_MOUSEID),
          // and the reverse: touches SDL makes from the mouse
          Finger(SDL_FINGERDOWN, 0, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)});
    // Each contact would otherwise count twice, once as a touch and once as a mouse press, and
    // FingerCount would exceed 1.
    EXPECT_EQ(ui.log, (Lines{"down 0 (100,50)"}));
    EXPECT_EQ(input.FingerCount(), 1);
}

TEST_F(SdlInputTranslatorTest, TouchesTakeTheLowestFreeIndexInContactOrder) {
    Send({Finger(SDL_FINGERDOWN, 100, 0.1f, 0.5f), Finger(SDL_FINGERDOWN, 200, 0.2f, 0.5f),
          Finger(SDL_FINGERDOWN, 300, 0.3f, 0.5f, 2)}); // a second touch device joins the same count
    Send({Finger(SDL_FINGERUP, 100, 0.1f, 0.5f)});
    Send({Finger(SDL_FINGERDOWN, 400, 0.4f, 0.5f), Finger(SDL_FINGERMOTION, 200, 0.25f, 0.5f),
          Mouse(SDL_MOUSEBUTTONDOWN, 1, 1)}); // finger 0 is a touch: the mouse waits its turn
    // Touches 100, 200 and 300 get indices 0, 1 and 2. Lifting 100 frees 0, which 400 takes, while
    // 200 keeps 1. The mouse press leaves no line because index 0 is in use.
    EXPECT_EQ(ui.log, (Lines{"down 0 (20,50)", "down 1 (40,50)", "down 2 (60,50)", "up 0 (20,50)",
                             "down 0 (80,50)", "move 1 (50,50)"}));
}

TEST_F(SdlInputTranslatorTest, KeysArePressesOfSpaceBackAndF11) {
    struct Case {
        SDL_Keycode sym;
        KeyCode key;
    };
    // Escape and the back key share one KeyCode, and a press lasts for one input phase, so the
    // second of them is seen as a new press without a key release.
    for (Case c : {Case{SDLK_SPACE, KeyCode::Space}, Case{SDLK_ESCAPE, KeyCode::Escape},
                   Case{SDLK_AC_BACK, KeyCode::Escape}, Case{SDLK_F11, KeyCode::F11}}) {
        EXPECT_TRUE(sdl.HandleSdlEvent(Key(c.sym)));
        input.OnPhase(FramePhase::Input);
        EXPECT_TRUE(input.GetKeyDown(c.key)) << c.sym;
    }
    // A repeat of a known key is reported as handled although it feeds no press; an unmapped key
    // is reported as not handled.
    EXPECT_TRUE(sdl.HandleSdlEvent(Key(SDLK_SPACE, 1)));
    EXPECT_FALSE(sdl.HandleSdlEvent(Key(SDLK_a)));
    input.OnPhase(FramePhase::Input);
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Space)) << "auto-repeat is no press";
}

} // namespace
