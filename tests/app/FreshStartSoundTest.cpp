// The headless run of a fresh save through level 1, in process, with the game's own wiring: what
// reached the sound output. Every game scene carries the sound service, so the level's music and
// the effects of its buttons and its end are heard, not only the gun's own shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "game/level/GameTypes.h"
#include "support/TempDir.h"

namespace {

using Call = eng::SilentAudioBackend::Call;

// Keeps what reached the headless run's silent output when the engine goes, before the output does.
class SoundRecord : public eng::EngineSystem {
public:
    explicit SoundRecord(std::vector<Call>& out) : m_out(out) {}
    ~SoundRecord() override {
        if (auto* silent = dynamic_cast<eng::SilentAudioBackend*>(&eng::AudioSystem::Current()))
            m_out = silent->Calls();
    }

private:
    std::vector<Call>& m_out;
};

// The first level as a new player plays it (the tutorial's Get button, one shot, the victory
// screen's Collect), in screen pixels from the bottom-left of the 720 x 1280 screen.
constexpr const char* FirstLevelScript = R"(250 down 368 232
270 up
320 down 594 272
350 up
900 down 400 240
905 up
)";

TEST(FreshStartSound, TheFirstLevelPlaysItsMusicAndItsEffects) {
    testsupport::TempDir data;
    const std::string script = (data.path() / "level1.txt").string();
    std::ofstream(script) << FirstLevelScript;
    std::vector<Call> calls;
    eng::Application::Game game;
    game.registerTypes = [] { RegisterGameTypes(); };
    game.start = [&](eng::Engine& engine) { engine.AddSystem<SoundRecord>(calls); };
    eng::CommandLine cmd;
    cmd.headless = true;
    cmd.frames = 1150;
    cmd.dataDir = data.str();
    cmd.scene = "1";
    cmd.script = script;
    ASSERT_EQ(eng::Application::Run(cmd, game), 0);

    auto played = [&](const std::string& clip, bool music) {
        return std::any_of(calls.begin(), calls.end(), [&](const Call& c) {
            const bool onMusicVoice = c.slot == eng::AudioBackend::VoiceCount - 1;
            return c.kind == Call::Kind::Play && c.clip == clip && onMusicVoice == music;
        });
    };
    std::string heard;
    for (const Call& c : calls)
        if (c.kind == Call::Kind::Play) heard += c.clip + (c.slot == eng::AudioBackend::VoiceCount - 1 ? "(music) " : " ");
    EXPECT_TRUE(played("StageBGM", true)) << "the level's music\n" << heard;
    EXPECT_TRUE(played("MenuBtn", false)) << "the tutorial's Get button\n" << heard;
    EXPECT_TRUE(played("HandGunFire", false)) << "the gun's own shot\n" << heard;
    const auto effects = std::count_if(calls.begin(), calls.end(), [](const Call& c) {
        return c.kind == Call::Kind::Play && c.slot != eng::AudioBackend::VoiceCount - 1;
    });
    EXPECT_GE(effects, 4) << "the effects of the level and its end\n" << heard;
    std::printf("heard: %s\n", heard.c_str());
}

} // namespace
