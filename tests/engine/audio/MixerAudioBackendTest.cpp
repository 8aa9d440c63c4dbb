/*
 * Runs the SDL_mixer backend on SDL's dummy audio driver, so no sound hardware is needed, and
 * compares its answers with SDL_mixer's own state. The driver is chosen through an environment
 * variable, so each test creates its AudioDriver guard before opening a backend. Between them the
 * tests cover playback and voice takeover, exclusive use of the device, and the fallback when no
 * device opens.
 */
#include "engine/audio/MixerAudioBackend.h"

#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/SilentAudioBackend.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace eng {
namespace {

using audiotest::LogCapture;
using audiotest::TempAssets;

/// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // Copied at once, because the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) m_old = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (m_old)
            setenv("SDL_AUDIODRIVER", m_old->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    // Empty when the variable was not set, in which case the destructor removes it again instead
    // of leaving an empty value.
    std::optional<std::string> m_old;
};

TEST(MixerAudioBackend, OpensTheDummyDeviceAndPlaysAGeneratedWav) {
    AudioDriver dummy("dummy");
    TempAssets assets;
    assets.WriteSine("Tone", 0.2);
    std::string error;
    auto mixer = MixerAudioBackend::Open(assets.root, error);
    ASSERT_TRUE(mixer) << error;
    EXPECT_STREQ(mixer->Name(), "mixer");

    const AudioClip* tone = mixer->LoadClip("Audio/Tone");
    ASSERT_NE(tone, nullptr);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
    // The WAV was written as 22050 Hz mono, so the expected format is asked of the open device and
    // not taken from the file.
    EXPECT_EQ(tone->Format(), (AudioFormat{frequency, format, channels})) << "decoded for the device";
    EXPECT_NEAR(tone->Length(), 0.2f, 1e-3f);

    // Looping, so the device's own clock cannot end a sound while the test looks at it.
    const VoiceHandle music = mixer->Play(*tone, 1, true, VoiceGroup::Music);
    // Fills every effect voice. Together with the music voice that makes VoiceCount busy channels,
    // which Mix_Playing(-1) counts.
    std::vector<VoiceHandle> effects;
    for (int i = 0; i < AudioBackend::EffectVoiceCount; ++i)
        effects.push_back(mixer->Play(*tone, 0.5f, true));
    EXPECT_TRUE(mixer->IsPlaying(music));
    for (const VoiceHandle& v : effects)
        EXPECT_TRUE(mixer->IsPlaying(v));
    EXPECT_EQ(Mix_Playing(-1), AudioBackend::VoiceCount);

    mixer->SetVolume(effects[0], 0.25f);
    // A volume of -1 makes Mix_Volume report the level without changing it; 0.25 * 128 = 32. The
    // handle's slot serves as the mixer channel number.
    EXPECT_EQ(Mix_Volume(static_cast<int>(effects[0].slot), -1), 32);

    // With all effect voices busy, one more effect takes over the oldest, effects[0], and the old
    // handle stops matching.
    const VoiceHandle extra = mixer->Play(*tone, 1, true);
    EXPECT_TRUE(mixer->IsPlaying(extra));
    EXPECT_FALSE(mixer->IsPlaying(effects[0]));
    mixer->Stop(effects[0]); // stale: must not stop the sound now on its channel
    EXPECT_TRUE(mixer->IsPlaying(extra));

    mixer->Stop(music);
    EXPECT_FALSE(mixer->IsPlaying(music));
}

TEST(MixerAudioBackend, OnlyOneDeviceAtATime) {
    AudioDriver dummy("dummy");
    std::string error;
    auto first = MixerAudioBackend::Open(AudioBackend::DefaultAssetRoot(), error);
    ASSERT_TRUE(first) << error;
    // While the first backend lives, a second Open returns null and fills `error`.
    EXPECT_FALSE(MixerAudioBackend::Open(AudioBackend::DefaultAssetRoot(), error));
    EXPECT_FALSE(error.empty());
    first.reset();
    EXPECT_TRUE(MixerAudioBackend::Open(AudioBackend::DefaultAssetRoot(), error))
        << "closing frees the device";
}

TEST(MixerAudioBackend, FallsBackToSilentWhenNoDeviceOpens) {
    AudioDriver missing("no-such-driver");
    LogCapture log;
    auto backend = MixerAudioBackend::OpenOrSilent();
    ASSERT_TRUE(backend);
    EXPECT_STREQ(backend->Name(), "silent");
    // The fallback is reported in exactly one log line.
    EXPECT_EQ(log.lines.size(), 1u);
}

} // namespace
} // namespace eng
