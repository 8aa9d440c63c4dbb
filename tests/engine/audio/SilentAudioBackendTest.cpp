/*
 * Checks how the silent backend hands out voices, ages them and records calls, using a clock the
 * test sets by hand. Play returns a handle, and later calls act only while that handle still
 * belongs to the sound on its slot. Clips are built in memory, so no asset files are needed. Many
 * checks count the recorded calls, which tell a sound that was stopped from one that ran out.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace eng {
namespace {

using Kind = SilentAudioBackend::Call::Kind;
using audiotest::MakeClip;

class SilentBackendTest : public ::testing::Test {
protected:
    double now = 0;
    // The root can be a path that does not exist because these tests load nothing from it. `now`
    // is declared before the backend, so it is initialised before the backend could read it.
    SilentAudioBackend backend{"/nonexistent", [this] { return now; }};
    AudioClip beep = MakeClip("Beep", 500); // 0.5 s
};

TEST_F(SilentBackendTest, RecordsPlayVolumeAndStopOfAVoice) {
    const VoiceHandle voice = backend.Play(beep, 0.5f, false);
    backend.SetVolume(voice, 1.0f);
    backend.Stop(voice);

    const auto& calls = backend.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, Kind::Play);
    EXPECT_EQ(calls[0].clip, "Beep");
    EXPECT_EQ(calls[0].level, 64);
    EXPECT_FALSE(calls[0].loop);
    EXPECT_EQ(calls[1].kind, Kind::Volume);
    EXPECT_EQ(calls[1].level, 128);
    EXPECT_EQ(calls[2].kind, Kind::Stop);
    for (const auto& call : calls)
        EXPECT_EQ(call.slot, static_cast<int>(voice.slot));
    EXPECT_FALSE(backend.IsPlaying(voice));
}

// Volumes scale by 128, so 0.25 gives 32, and values outside 0 to 1 take the nearest end. NaN
// needs its own care, as it fails every comparison and would slip through a plain clamp; it maps
// to silence.
TEST(AudioBackendLevel, MapsVolumeOntoDeviceLevels) {
    const struct {
        float volume;
        int level;
    } cases[] = {{0.0f, 0},
                 {0.5f, 64},
                 {1.0f, 128},
                 {0.25f, 32},
                 {-1.0f, 0},
                 {3.0f, 128},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(AudioBackend::LevelOf(c.volume), c.level) << c.volume;
}

TEST_F(SilentBackendTest, VoiceEndsAfterClipLengthOnTheTimeSource) {
    // Starting at 10 and not at 0 shows that the end is counted from the moment of Play: 10 + 0.5
    // = 10.5. At exactly that time the voice is already over.
    now = 10;
    const VoiceHandle voice = backend.Play(beep, 1, false);
    now = 10.49;
    EXPECT_TRUE(backend.IsPlaying(voice));
    now = 10.5;
    EXPECT_FALSE(backend.IsPlaying(voice));
    // The end is not a call anyone made.
    EXPECT_EQ(backend.Calls().size(), 1u);
}

TEST_F(SilentBackendTest, LoopingVoicePlaysUntilStopped) {
    const VoiceHandle voice = backend.Play(beep, 1, true);
    // Two thousand clip lengths later.
    now = 1000;
    EXPECT_TRUE(backend.IsPlaying(voice));
    backend.Stop(voice);
    EXPECT_FALSE(backend.IsPlaying(voice));
}

TEST_F(SilentBackendTest, ThirtyTwoEffectsSoundAtOnceAndTheNextTakesOverTheOldest) {
    std::vector<VoiceHandle> voices;
    for (int i = 0; i < AudioBackend::EffectVoiceCount; ++i) {
        // Starts lie 1 ms apart so that "oldest" has one clear answer. The last begins at 0.031,
        // long before the first would end at 0.5, so all voices are busy together.
        now = i * 0.001;
        voices.push_back(backend.Play(beep, 1, false));
    }
    // Restart the first, so the oldest sound is no longer on the first slot.
    backend.Stop(voices[0]);
    // Voice 0 now becomes the newest, which leaves voices[1], started at 0.001, as the oldest.
    // Choosing the lowest slot instead of the oldest sound would fail below.
    now = 0.032;
    voices[0] = backend.Play(beep, 1, false);
    for (const VoiceHandle& v : voices)
        EXPECT_TRUE(backend.IsPlaying(v));

    now = 0.033;
    backend.ClearCalls();
    const VoiceHandle extra = backend.Play(beep, 1, false);
    EXPECT_TRUE(backend.IsPlaying(extra));
    EXPECT_EQ(extra.slot, voices[1].slot);
    EXPECT_FALSE(backend.IsPlaying(voices[1])) << "the oldest effect gives way";
    for (size_t i = 0; i < voices.size(); ++i) {
        if (i != 1) {
            EXPECT_TRUE(backend.IsPlaying(voices[i])) << i;
        }
    }
    // A takeover is recorded as a Stop on the slot followed by the new Play.
    ASSERT_EQ(backend.Calls().size(), 2u);
    EXPECT_EQ(backend.Calls()[0].kind, Kind::Stop);
    EXPECT_EQ(backend.Calls()[0].slot, static_cast<int>(voices[1].slot));
    EXPECT_EQ(backend.Calls()[1].kind, Kind::Play);

    // Once a voice has finished, a new sound takes its place instead of cutting another off.
    now = 0.5025; // voices[2] (started at 0.002) is over, voices[3] and later still sound
    backend.ClearCalls();
    const VoiceHandle late = backend.Play(beep, 1, false);
    // voices[2] ended at 0.002 + 0.5 = 0.502 and voices[3] lasts until 0.503, so at 0.5025 exactly
    // one slot is free. The slot of voices[1] is held by `extra`, started at 0.033.
    EXPECT_EQ(late.slot, voices[2].slot);
    // No Stop here, because the voice had already finished.
    ASSERT_EQ(backend.Calls().size(), 1u);
    EXPECT_EQ(backend.Calls()[0].kind, Kind::Play);
    for (size_t i = 3; i < voices.size(); ++i)
        EXPECT_TRUE(backend.IsPlaying(voices[i])) << i;
}

TEST_F(SilentBackendTest, MusicHasItsOwnVoiceAndNewMusicReplacesOld) {
    const VoiceHandle first = backend.Play(beep, 1, true, VoiceGroup::Music);
    std::vector<VoiceHandle> effects;
    // Uses up all effect voices; one reaching for the music slot would end `first`.
    for (int i = 0; i < AudioBackend::EffectVoiceCount; ++i)
        effects.push_back(backend.Play(beep, 1, false));
    EXPECT_TRUE(backend.IsPlaying(first)) << "effects never take the music voice";
    for (const VoiceHandle& v : effects)
        EXPECT_NE(v.slot, first.slot);

    // Music replaces music even though the old track loops, and the effects play on.
    const VoiceHandle second = backend.Play(beep, 1, true, VoiceGroup::Music);
    EXPECT_EQ(second.slot, first.slot);
    EXPECT_FALSE(backend.IsPlaying(first));
    EXPECT_TRUE(backend.IsPlaying(second));
    for (const VoiceHandle& v : effects)
        EXPECT_TRUE(backend.IsPlaying(v));
}

TEST_F(SilentBackendTest, StaleHandlesDoNothing) {
    const VoiceHandle stopped = backend.Play(beep, 1, false);
    const VoiceHandle finished = backend.Play(beep, 1, false);
    backend.Stop(stopped);
    // The clip of `finished` ended at 0.5 and `stopped` was stopped by hand, so both slots are
    // free again.
    now = 1;
    // Both slots are reused by new sounds the old handles must not reach.
    const VoiceHandle a = backend.Play(beep, 0.5f, true);
    const VoiceHandle b = backend.Play(beep, 0.5f, true);
    EXPECT_EQ(a.slot, stopped.slot);
    EXPECT_EQ(b.slot, finished.slot);

    backend.ClearCalls();
    // Besides the two outdated handles, this tries a null handle, a slot far out of range, and the
    // slot of a live sound with a second value that does not match. The last shows that the slot
    // alone is not enough to reach a sound.
    const VoiceHandle strangers[] = {stopped, finished, VoiceHandle{}, VoiceHandle{999, 1},
                                     VoiceHandle{a.slot, 0}};
    for (const VoiceHandle& h : strangers) {
        EXPECT_FALSE(backend.IsPlaying(h));
        backend.SetVolume(h, 1);
        backend.Stop(h);
    }
    EXPECT_TRUE(backend.Calls().empty());
    EXPECT_TRUE(backend.IsPlaying(a));
    EXPECT_TRUE(backend.IsPlaying(b));
}

TEST_F(SilentBackendTest, EmptyClipPlaysNothing) {
    const AudioClip empty = MakeClip("Empty", 0);
    // Asked to loop as well, since a loop of no length would have no natural end. The null handle
    // tells the caller that no voice was taken.
    EXPECT_TRUE(backend.Play(empty, 1, true).IsNull());
    EXPECT_TRUE(backend.Calls().empty());
}

} // namespace
} // namespace eng
