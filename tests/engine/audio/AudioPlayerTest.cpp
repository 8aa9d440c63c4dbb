/*
 * Checks which calls an AudioPlayer sends to its backend and when it reports that it is playing,
 * without real sound or real waiting. The silent backend records each call and takes the time from
 * the fixture's clock, which tests move by hand. Many tests clear the recorded calls midway, so
 * that later checks see only what the next step sent.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/SilentAudioBackend.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

using Kind = SilentAudioBackend::Call::Kind;
using audiotest::MakeClip;

class AudioPlayerTest : public ::testing::Test {
protected:
    // Counts only what was recorded since the last ClearCalls.
    int CountCalls(Kind kind) const {
        int n = 0;
        for (const auto& c : backend.Calls())
            n += c.kind == kind;
        return n;
    }

    // In seconds. The backend reads it through the fixture, so an assignment in a test takes
    // effect at the next query. Players are locals of the tests and so are destroyed before the
    // backend and the clips they use.
    double now = 0;
    SilentAudioBackend backend{"/nonexistent", [this] { return now; }};
    AudioClip song = MakeClip("Song", 500); // 0.5 s
    AudioClip shot = MakeClip("Shot", 300); // 0.3 s
};

TEST_F(AudioPlayerTest, OneShotsOverlapEachOtherAndThePlayersOwnSound) {
    AudioPlayer player(backend);
    player.SetClip(&song);
    player.Play();
    player.PlayOneShot(shot);
    player.PlayOneShot(shot);
    player.PlayOneShot(song);

    EXPECT_EQ(CountCalls(Kind::Play), 4);
    EXPECT_EQ(CountCalls(Kind::Stop), 0) << "nothing is cut off";
    now = 0.4; // the shots are over, the player's own sound goes on
    EXPECT_TRUE(player.IsPlaying());
    // The end is exclusive: a 0.5 s sound started at 0 no longer plays at exactly 0.5.
    now = 0.5;
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AudioPlayerTest, PlayRestartsItsOwnSoundOnly) {
    AudioPlayer player(backend);
    player.SetClip(&song);
    player.Play();
    player.PlayOneShot(shot);
    now = 0.25;
    backend.ClearCalls();
    player.Play();

    // Just two calls, a stop and a start of the song: the shot, still sounding at 0.25, is not
    // touched.
    ASSERT_EQ(backend.Calls().size(), 2u);
    EXPECT_EQ(backend.Calls()[0].kind, Kind::Stop);
    EXPECT_EQ(backend.Calls()[0].clip, "Song");
    EXPECT_EQ(backend.Calls()[1].kind, Kind::Play);
    now = 0.7; // from the restart, not from the first start
    EXPECT_TRUE(player.IsPlaying());
    now = 0.75;
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AudioPlayerTest, VolumeReachesEverySoundWithItsOneShotScale) {
    AudioPlayer player(backend);
    player.SetClip(&song);
    player.SetVolume(0.5f);
    player.Play();
    player.PlayOneShot(shot, 0.5f);
    // Full volume is level 128. The player's 0.5 gives 64 for its own sound, and the shot's scale
    // of 0.5 halves that again to 32.
    EXPECT_EQ(backend.Calls()[0].level, 64);
    EXPECT_EQ(backend.Calls()[1].level, 32);

    backend.ClearCalls();
    player.SetVolume(1.0f);
    // One call for each sound still playing. The shot keeps its own scale, so at full volume it
    // gets 64 and not 128.
    ASSERT_EQ(backend.Calls().size(), 2u);
    EXPECT_EQ(backend.Calls()[0].clip, "Song");
    EXPECT_EQ(backend.Calls()[0].level, 128);
    EXPECT_EQ(backend.Calls()[1].clip, "Shot");
    EXPECT_EQ(backend.Calls()[1].level, 64);

    // Finished shots are forgotten, not addressed.
    now = 0.35;
    backend.ClearCalls();
    player.SetVolume(0.0f);
    ASSERT_EQ(backend.Calls().size(), 1u);
    EXPECT_EQ(backend.Calls()[0].level, 0);
}

TEST_F(AudioPlayerTest, StopAndDestructionSilenceEverything) {
    AudioPlayer player(backend);
    player.SetClip(&song);
    player.SetLoop(true);
    player.Play();
    player.PlayOneShot(shot);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    // One stop for the looping song and one for the shot.
    EXPECT_EQ(CountCalls(Kind::Stop), 2);

    backend.ClearCalls();
    {
        // Leaving the block destroys this player while its loop still runs, so the one stop
        // counted below comes from its destructor.
        AudioPlayer doomed(backend);
        doomed.SetClip(&song);
        doomed.SetLoop(true);
        doomed.Play();
    }
    EXPECT_EQ(CountCalls(Kind::Stop), 1);
}

TEST_F(AudioPlayerTest, WithoutAClipPlayDoesNothing) {
    AudioPlayer player(backend);
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(backend.Calls().empty());
}

TEST_F(AudioPlayerTest, UnPauseRestartsMusicFromTheBeginning) {
    AudioPlayer music(backend, VoiceGroup::Music);
    music.SetClip(&song);
    music.Play();
    now = 0.3;
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    music.Pause(); // pausing twice still resumes
    now = 0.4;
    // Starting afresh at 0.4 lets the 0.5 s clip run until 0.9.
    music.UnPause();
    EXPECT_TRUE(music.IsPlaying());
    now = 0.85; // kept position would have ended at 0.6
    EXPECT_TRUE(music.IsPlaying());
    now = 0.9;
    EXPECT_FALSE(music.IsPlaying());

    backend.ClearCalls();
    music.UnPause(); // not paused: nothing
    music.Stop();
    music.UnPause(); // stopped, not paused: nothing
    EXPECT_EQ(CountCalls(Kind::Play), 0);
}

TEST_F(AudioPlayerTest, TwoMusicPlayersShareTheOneMusicVoice) {
    AudioPlayer menu(backend, VoiceGroup::Music);
    AudioPlayer stage(backend);
    // The group is set here by call and above by constructor, and both must lead to the same
    // voice.
    stage.SetGroup(VoiceGroup::Music);
    menu.SetClip(&song);
    stage.SetClip(&song);
    menu.SetLoop(true);
    stage.SetLoop(true);
    menu.Play();
    stage.Play();
    // The clock has not moved and the clip loops, so the menu music is silent only because the
    // stage took over its voice.
    EXPECT_FALSE(menu.IsPlaying());
    EXPECT_TRUE(stage.IsPlaying());
    menu.Stop(); // its handle is stale: the stage music goes on
    EXPECT_TRUE(stage.IsPlaying());
}

} // namespace
} // namespace eng
