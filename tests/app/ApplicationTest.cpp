/*
 * Checks the command-line parser on its own, then runs the whole application headless inside the
 * test process. Each run gets a temporary data folder and a frame limit, so it ends by itself, and
 * is judged by its exit code. One run also leaves a screenshot, which is loaded again and checked
 * by size and by one pixel.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>

using eng::CommandLine;

namespace {

TEST(CommandLine, ParsesEveryOptionAndRejectsBadOnes) {
    std::string err;
    auto c = CommandLine::Parse({"--headless", "--frames", "120", "--seed", "7", "--data-dir", "/tmp/d", "--scene",
                                 "1", "--screenshot", "a.png", "--script", "s.txt"},
                                err);
    // A failed parse stops the test here, because the checks below dereference the result.
    ASSERT_TRUE(c) << err;
    EXPECT_TRUE(c->headless);
    EXPECT_EQ(*c->frames, 120);
    EXPECT_EQ(*c->seed, 7u);
    EXPECT_EQ(c->dataDir, "/tmp/d");
    EXPECT_EQ(c->scene, "1");
    EXPECT_EQ(c->screenshot, "a.png");
    EXPECT_EQ(c->script, "s.txt");
    struct Bad {
        std::vector<std::string> args;
        const char* error;
    };
    // The rows cover a missing value, a negative number, trailing characters, a non-number, an
    // empty value and an unknown option. Only a fragment of each message is matched.
    const Bad bad[] = {{{"--frames"}, "--frames needs"},
                       {{"--frames", "-3"}, "whole number >= 0"},
                       {{"--frames", "12x"}, "whole number"},
                       {{"--seed", "abc"}, "--seed needs"},
                       {{"--scene", ""}, "--scene needs a value"},
                       {{"--fullscreen"}, "unknown argument \"--fullscreen\""}};
    for (const Bad& b : bad) {
        std::string e;
        EXPECT_FALSE(CommandLine::Parse(b.args, e));
        EXPECT_NE(e.find(b.error), std::string::npos) << e;
    }
}

TEST(Application, HeadlessRunEndsAfterItsFramesAndUnknownScenesExitWithTwo) {
    testsupport::TempDir data;
    int quits = 0;
    struct QuitCounter : eng::Component {
        int* count = nullptr;

    private:
        void OnApplicationQuit() override { ++*count; }
    };
    eng::Application::Game game;
    game.firstScene = "";
    game.start = [&](eng::Engine& e) {
        // The scene is registered in the start callback because the engine is first handed over
        // there. The counter's pointer is set right after the component is added, before a quit
        // notice can use it.
        e.Scenes().RegisterBuilder("Probe", [&](eng::Scene&) { eng::CreateObject("q")->AddComponent<QuitCounter>()->count = &quits; });
    };
    CommandLine cmd;
    cmd.headless = true;
    cmd.frames = 120;
    cmd.dataDir = data.str();
    cmd.scene = "Probe";
    EXPECT_EQ(eng::Application::Run(cmd, game), 0);
    // Checked before the later runs, so the count belongs to the Probe run alone: 120 frames, one
    // notice.
    EXPECT_EQ(quits, 1) << "the quit notice runs at the end of a run";
    cmd.scene = "Sandbox";
    EXPECT_EQ(eng::Application::Run(cmd, game), 0);
    // The other options stay as they were, so the scene name alone turns exit code 0 into 2.
    cmd.scene = "NoSuchScene";
    EXPECT_EQ(eng::Application::Run(cmd, game), 2);
}

} // namespace

namespace {

TEST(Application, HeadlessScreenshotShowsTheScene) {
    testsupport::TempDir data;
    eng::Application::Game game;
    game.firstScene = "";
    eng::CommandLine cmd;
    cmd.headless = true;
    cmd.frames = 30;
    cmd.dataDir = data.str();
    cmd.scene = "RenderCheck";
    cmd.screenshot = (data.path() / "shot.png").string();
    ASSERT_EQ(eng::Application::Run(cmd, game), 0);
    SDL_Surface* s = IMG_Load(cmd.screenshot.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 720);
    EXPECT_EQ(s->h, 1280);
    // The sky colour fills the top-left corner: the scene was drawn, not an empty frame.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // Pixel (10, 10): ten rows down by pitch, as rows may be padded, then ten pixels of four
    // bytes. RGBA32 puts red at p[0] and blue at p[2].
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + 10 * rgba->pitch + 10 * 4;
    EXPECT_GT(p[2], 200) << "blue sky";
    EXPECT_LT(p[0], 200);
    // The conversion made a second surface, so both are freed; p points into this one and must not
    // be read afterwards.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
}

} // namespace
