/*
 * Checks the sound service through the calls that reach a silent audio backend, which records each
 * play, stop and volume change. Effects play on players lent from a pool under the service, or on
 * a source the caller brings, while music keeps a single player on the last voice. Volumes and
 * mute flags live in the shared save record, so a test often sets the record first, calls the
 * service, then reads the recorded calls. Levels run from 0 to 128: a volume of 0.5 arrives as 64.
 */
#include "game/foundation/ComAudio.h"

#include "FoundationFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/foundation/CompoundInterface/ObjectPool.h"

#include <gtest/gtest.h>

namespace {

using Kind = eng::SilentAudioBackend::Call::Kind;
using Call = eng::SilentAudioBackend::Call;
constexpr int MusicSlot = eng::AudioBackend::VoiceCount - 1;

class ComAudioTest : public FoundationFixture {
protected:
    // The service registers itself when its scene loads. The fatal check keeps a test body from
    // running with a null `service`.
    void SetUp() override {
        FoundationFixture::SetUp();
        LoadScene("Main", [](eng::Scene& scene) {
            auto go = std::make_unique<eng::GameObject>("Audio");
            go->AddComponent<ComAudio>();
            scene.AddRoot(std::move(go));
        });
        service = ComAudio::instance();
        ASSERT_NE(service, nullptr);
    }

    // Returns copies in the order they were made, so a result stays usable after ClearCalls. An
    // empty `clip` matches every clip.
    std::vector<Call> Calls(Kind kind, const std::string& clip = "") const {
        std::vector<Call> out;
        for (const Call& c : audio->Calls())
            if (c.kind == kind && (clip.empty() || c.clip == clip)) out.push_back(c);
        return out;
    }
    // Counts inactive children too, so a player given back to the pool still counts, and so would
    // a music player.
    int Players() const { return service->gameObject().childCount(); }
    SaveDataCom& Record() const { return SaveDataCom::Instance(); }

    ComAudio* service = nullptr;
};

TEST_F(ComAudioTest, AnEffectPlaysOnALentPlayerAtTheEffectVolume) {
    Record().EffectVolume = 0.5f;
    service->PlaySound(AudioType::MenuBtn);
    auto plays = Calls(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "MenuBtn");
    EXPECT_EQ(plays[0].level, 64);
    EXPECT_FALSE(plays[0].loop);
    EXPECT_NE(plays[0].slot, MusicSlot);
    ASSERT_EQ(Players(), 1) << "the player sits under the service";
    ASSERT_EQ(service->effects.size(), 1u);
    EXPECT_EQ(service->effects[0].Get(), service->gameObject().GetChild(0)->GetComponent<eng::AudioSource>());

    service->PlaySound(AudioType::EnemyPassive01, true);
    EXPECT_TRUE(Calls(Kind::Play, "EnemyPassive01").at(0).loop);
}

TEST_F(ComAudioTest, MutedEffectsPlayNothingAndLendNoPlayer) {
    Record().MuteEffect = true;
    service->PlaySound(AudioType::MenuBtn);
    // A source that belongs to no object is enough here, because a muted effect must never reach
    // it.
    eng::AudioSource own;
    service->PlaySound(AudioType::GainCoin, own);
    EXPECT_TRUE(audio->Calls().empty());
    EXPECT_EQ(Players(), 0);
    EXPECT_TRUE(service->effects.empty());
}

TEST_F(ComAudioTest, MutingEffectsSilencesThePlayersAndUnmutingRestoresTheVolume) {
    Record().EffectVolume = 0.75f;
    service->PlaySound(AudioType::BossBGMBegin);
    // Drops the play call and anything sent with it, so index 0 below is the mute and index 1 the
    // unmute.
    audio->ClearCalls();
    service->MuteEffect(true);
    EXPECT_TRUE(Record().MuteEffect);
    ASSERT_EQ(Calls(Kind::Volume).size(), 1u);
    EXPECT_EQ(Calls(Kind::Volume)[0].level, 0);
    service->MuteEffect(false);
    EXPECT_FALSE(Record().MuteEffect);
    EXPECT_EQ(Calls(Kind::Volume).at(1).level, 96);
}

// Follows one lease by frame count at 60 frames a second. The 1200 frames at time scale 0 add
// nothing, so the first player has 60 + 530 = 590 frames, about 9.8 s, and is still out. Eleven
// more make 601, just over 10 s, and it is returned. The second, lent 60 frames later, is then at
// 541 and stays active.
TEST_F(ComAudioTest, EffectPlayersAreLentForTenSecondsOfGameTime) {
    service->PlaySound(AudioType::MenuBtn);
    eng::GameObject* first = service->gameObject().GetChild(0);
    RunFrames(60); // 1 s
    service->PlaySound(AudioType::MenuBtn);
    ASSERT_EQ(Players(), 2) << "a press within 10 s gets another player";
    eng::GameObject* second = service->gameObject().GetChild(1);

    eng::Time::SetTimeScale(0);
    RunFrames(1200);
    EXPECT_TRUE(first->activeSelf()) << "the lease runs on game time";
    eng::Time::SetTimeScale(1);
    RunFrames(530);
    EXPECT_TRUE(first->activeSelf());
    RunFrames(11); // just past 10 s after the first press
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());

    service->PlaySound(AudioType::MenuBtn);
    EXPECT_EQ(Players(), 2);
    EXPECT_TRUE(first->activeSelf()) << "the first player is lent again";
    // The list grows with each play and is not checked for duplicates: the first player now stands
    // in it twice, beside the second.
    EXPECT_EQ(service->effects.size(), 3u) << "and listed again";
    EXPECT_EQ(Calls(Kind::Play, "MenuBtn").size(), 3u);
}

TEST_F(ComAudioTest, EachTypeHasItsOwnPlayers) {
    service->PlaySound(AudioType::MenuBtn);
    // 700 frames are about 11.7 s, so the MenuBtn player is back in the pool when GainCoin asks.
    RunFrames(700);
    service->PlaySound(AudioType::GainCoin);
    EXPECT_EQ(Players(), 2) << "a free MenuBtn player is not lent for GainCoin";
}

TEST_F(ComAudioTest, ACallersOwnPlayerPlaysAtTheEffectVolume) {
    Record().EffectVolume = 0.25f;
    eng::GameObject* boss = eng::CreateObject("Boss");
    auto* own = boss->AddComponent<eng::AudioSource>();
    // An odd pitch set beforehand shows that PlaySound resets it to 1.
    own->SetPitch(2);
    service->PlaySound(AudioType::BossAttack02, *own);
    EXPECT_EQ(own->pitch(), 1.0f);
    ASSERT_EQ(Calls(Kind::Play, "BossAttack02").size(), 1u);
    EXPECT_EQ(Calls(Kind::Play)[0].level, 32);
    EXPECT_EQ(Players(), 0);
    // The caller's source is listed along with lent players, although nothing was added under the
    // service.
    EXPECT_EQ(service->effects.size(), 1u);
}

TEST_F(ComAudioTest, MusicStartsFromTheBeginningOnTheMusicVoice) {
    Record().BgmVolume = 0.5f;
    service->ChangeBgm(AudioType::MenuBGM, true);
    auto plays = Calls(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].slot, MusicSlot);
    EXPECT_EQ(plays[0].clip, "MenuBGM");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(plays[0].level, 64);
    eng::AudioSource* player = service->bgm.Get();
    ASSERT_NE(player, nullptr);

    service->ChangeBgm(AudioType::StageBGM, true);
    EXPECT_EQ(service->bgm.Get(), player) << "one music player";
    EXPECT_EQ(Calls(Kind::Play, "StageBGM").size(), 1u);
    // 30 s, three times the lease of an effect player.
    RunFrames(60 * 30);
    EXPECT_TRUE(player->isPlaying()) << "the pool never takes the music player back";
}

TEST_F(ComAudioTest, PauseStopsTheMusicAndResumeStartsItAgainFromItsBeginning) {
    service->ChangeBgm(AudioType::StageBGM, true);
    audio->ClearCalls();
    service->PauseBGM();
    EXPECT_FALSE(service->bgm->isPlaying());
    service->ResumeBGM();
    // Exactly two calls, Stop then Play: resuming is a new start, not a continuation.
    ASSERT_EQ(audio->Calls().size(), 2u);
    EXPECT_EQ(audio->Calls()[0].kind, Kind::Stop);
    EXPECT_EQ(audio->Calls()[1].kind, Kind::Play);
    EXPECT_EQ(audio->Calls()[1].clip, "StageBGM");
    EXPECT_TRUE(service->bgm->isPlaying());
}

// Without a music player the calls must cope with an empty `bgm`. The mute flag is still stored,
// but unmuting does not create the player or start the music asked for earlier.
TEST_F(ComAudioTest, WithMusicMutedNoMusicPlayerIsMadeAndTheVolumeCallsDoNothing) {
    Record().MuteBgm = true;
    service->ChangeBgm(AudioType::MenuBGM, true);
    EXPECT_FALSE(service->bgm);
    service->ChangeBgmVolume(0.3f);
    EXPECT_EQ(Record().BgmVolume, 1.0f) << "no player: not stored";
    service->MuteBgm(false);
    service->PauseBGM();
    service->ResumeBGM();
    EXPECT_TRUE(audio->Calls().empty());
    EXPECT_FALSE(Record().MuteBgm);
}

TEST_F(ComAudioTest, MusicVolumeAndMuteReachThePlayingMusic) {
    service->ChangeBgm(AudioType::MenuBGM, true);
    audio->ClearCalls();
    service->ChangeBgmVolume(0);
    EXPECT_EQ(Record().BgmVolume, 0.0f) << "stored, as the end of a level does";
    // Each of these calls sends one volume change, giving 0, 128, 0, 128 in order. Unmuting brings
    // back the stored volume of 1.
    service->ChangeBgmVolume(1);
    service->MuteBgm(true);
    service->MuteBgm(false);
    auto volumes = Calls(Kind::Volume);
    ASSERT_EQ(volumes.size(), 4u);
    EXPECT_EQ(volumes[0].level, 0);
    EXPECT_EQ(volumes[1].level, 128);
    EXPECT_EQ(volumes[2].level, 0);
    EXPECT_EQ(volumes[3].level, 128);
}

TEST_F(ComAudioTest, ASceneWithMusicStartsFromAnEmptyPoolAndFullVolume) {
    Record().BgmVolume = 0; // as a finished level left it
    service->ChangeBgm(AudioType::StageBGM, true);
    service->PlaySound(AudioType::MenuBtn);
    eng::Handle<eng::AudioSource> oldMusic = service->bgm;
    // The music player was made first and is child 0, so child 1 is the effect player. Handles are
    // used because they turn empty once their object is destroyed, where a raw pointer would
    // dangle.
    eng::Handle<eng::GameObject> oldEffect(service->gameObject().GetChild(1));

    service->StartSceneMusic(AudioType::MenuBGM);
    RunFrames(1);
    EXPECT_FALSE(oldMusic);
    EXPECT_FALSE(oldEffect) << "lent players are destroyed";
    ASSERT_TRUE(service->bgm);
    EXPECT_NE(service->bgm, oldMusic);
    EXPECT_TRUE(service->bgm->isPlaying());
    EXPECT_EQ(Record().BgmVolume, 1.0f);
    // The order inside StartSceneMusic shows here: the music starts at the stored 0 and the volume
    // is raised after that, which works because a player exists by then.
    EXPECT_EQ(Calls(Kind::Play, "MenuBGM").at(0).level, 0) << "started at the stored volume";
    EXPECT_EQ(Calls(Kind::Volume).back().level, 128) << "then raised to 1";
}

// A newer service takes the place of the older one. When the newer goes, the place stays empty,
// even though the first service's scene is still loaded, and it empties at the Destroy call,
// before a frame has run.
TEST_F(ComAudioTest, TheLastServiceCreatedServesAndNoneIsLeftWhenItIsGone) {
    eng::GameObject* other = eng::CreateObject("Audio2");
    auto* second = other->AddComponent<ComAudio>();
    EXPECT_EQ(ComAudio::instance(), second);
    eng::Destroy(other);
    EXPECT_EQ(ComAudio::instance(), nullptr) << "gone from the moment it is destroyed";
    LoadScene("Load");
    EXPECT_EQ(ComAudio::instance(), nullptr);
}

} // namespace
