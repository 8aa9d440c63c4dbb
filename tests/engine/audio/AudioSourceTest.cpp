/*
 * Drives AudioSource components through AudioSystem into a silent backend that records calls, so
 * the tests can check both what a source reports and what reached the output. The fixture owns a
 * temporary folder of generated WAVs and the variable `now`, which the backend reads as its clock,
 * so a test ends a sound by assigning a later time. A typical test builds a source, acts on it,
 * then filters the recorded calls by kind. AudioSystem owns the backend; the fixture keeps only a
 * borrowed pointer to it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

using Kind = SilentAudioBackend::Call::Kind;
using Call = SilentAudioBackend::Call;

class AudioSourceTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterAudioTypes();
        // The clip lengths set here, 0.5 s and 0.2 s, are what the times in the tests are measured
        // against. WriteSine puts the files under Audio, so a source asks for "Audio/Song" while
        // the recorded call shows the bare "Song".
        assets.WriteSine("Song", 0.5);
        assets.WriteSine("Shot", 0.2);
        auto silent = std::make_unique<SilentAudioBackend>(assets.root, [this] { return now; });
        // Taken before the move below, which leaves `silent` empty.
        backend = silent.get();
        AudioSystem::Install(std::move(silent));
        LoadScene();
    }
    void TearDown() override {
        // The base tear-down runs against the installed output, so it comes before that output is
        // taken out. Install returns the old backend, and dropping the result destroys it.
        EngineFixture::TearDown();
        AudioSystem::Install(nullptr);
    }

    // Creates the object inactive and activates it last, so the clip and playOnAwake are already
    // set when the source is first enabled. Activated earlier, a source with playOnAwake would
    // wake without its settings. The game object owns the returned source.
    AudioSource& MakeSource(const std::string& clip, bool playOnAwake = false, GameObject* parent = nullptr) {
        GameObject* go = CreateObject("Speaker", parent, false);
        auto* source = go->AddComponent<AudioSource>();
        source->SetClip(clip);
        source->playOnAwake = playOnAwake;
        go->SetActive(true);
        return *source;
    }
    // Copies the matching calls in the order they were made, so an index gives their sequence and
    // the result outlives a later ClearCalls.
    std::vector<Call> CallsOf(Kind kind) const {
        std::vector<Call> out;
        for (const Call& c : backend->Calls())
            if (c.kind == kind) out.push_back(c);
        return out;
    }

    audiotest::TempAssets assets;
    double now = 0;
    SilentAudioBackend* backend = nullptr;
};

TEST_F(AudioSourceTest, PlaysItsClipFromTheStartAtItsVolumeUntilTheClipEnds) {
    AudioSource& source = MakeSource("Audio/Song");
    EXPECT_FALSE(source.isPlaying());
    source.SetVolume(0.5f);
    source.Play();
    ASSERT_EQ(CallsOf(Kind::Play).size(), 1u);
    EXPECT_EQ(CallsOf(Kind::Play)[0].clip, "Song");
    // Half of the full level, 128.
    EXPECT_EQ(CallsOf(Kind::Play)[0].level, 64);
    EXPECT_TRUE(source.isPlaying());

    now = 0.3;
    source.Play(); // from the start again: the old sound ends, the new one runs its full length
    // 0.7 lies past the first run's end at 0.5 but before the second's at 0.3 + 0.5 = 0.8, so only
    // a restarted sound can still be playing. 0.81 is just past that second end.
    now = 0.7;
    EXPECT_TRUE(source.isPlaying());
    now = 0.81;
    EXPECT_FALSE(source.isPlaying());

    source.SetLoop(true);
    source.Play();
    now = 5;
    EXPECT_TRUE(source.isPlaying()) << "a looping clip sounds until stopped";
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

// The backend measures clips with `now` and not with the engine's Time, so a time scale of 0 and
// three frames change nothing. Moving `now` to 0.6 passes the clip's end at 0.5.
TEST_F(AudioSourceTest, SoundsGoOnWhileTheGameTimeStandsStill) {
    AudioSource& source = MakeSource("Audio/Song");
    source.Play();
    Time::SetTimeScale(0);
    RunFrames(3);
    EXPECT_TRUE(source.isPlaying());
    now = 0.6;
    EXPECT_FALSE(source.isPlaying()) << "clips end on real time";
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesWhatIsSounding) {
    AudioSource& source = MakeSource("Audio/Song");
    source.Play();
    source.PlayOneShot("Audio/Shot", 0.5f);
    // Drops the two Play records so that what follows is due to SetVolume alone.
    backend->ClearCalls();
    source.SetVolume(3);
    EXPECT_EQ(source.volume(), 1.0f);
    // One change for each sounding voice, the played clip first. The request for 3 is clamped to
    // 1, giving 1 * 128 = 128 for the clip and 1 * 0.5 * 128 = 64 for the one-shot.
    auto volumes = CallsOf(Kind::Volume);
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[0].level, 128);
    EXPECT_EQ(volumes[1].level, 64) << "a one-shot keeps its share of the volume";
    source.SetVolume(-1);
    EXPECT_EQ(source.volume(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsOverlapThePlayedClip) {
    AudioSource& source = MakeSource("Audio/Song");
    source.Play();
    source.PlayOneShot("Audio/Shot");
    source.PlayOneShot("Audio/Shot");
    // The same one-shot twice takes two voices beside the clip's own, and no Stop is recorded
    // because none of the three cuts off another.
    EXPECT_EQ(CallsOf(Kind::Play).size(), 3u);
    EXPECT_TRUE(CallsOf(Kind::Stop).empty());
    source.Stop();
    EXPECT_EQ(CallsOf(Kind::Stop).size(), 3u) << "Stop silences the one-shots too";
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    AudioSource& quiet = MakeSource("Audio/Song", false);
    EXPECT_FALSE(quiet.isPlaying());

    AudioSource& source = MakeSource("Audio/Song", true);
    EXPECT_TRUE(source.isPlaying());
    source.gameObject().SetActive(false);
    // By now the first 0.5 s run would be over in any case, so the source can only be playing
    // because activation started it again.
    now = 1;
    source.gameObject().SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    source.SetEnabled(false);
    source.SetEnabled(true);
    EXPECT_TRUE(source.isPlaying());
    // All three come from the second source: on creation, on reactivation and on being enabled
    // again. The quiet one adds none.
    EXPECT_EQ(CallsOf(Kind::Play).size(), 3u);
}

TEST_F(AudioSourceTest, StopsWhenDisabledDeactivatedOrDestroyed) {
    GameObject* parent = CreateObject("Parent");
    AudioSource& disabled = MakeSource("Audio/Song", false, parent);
    AudioSource& deactivated = MakeSource("Audio/Song", false, parent);
    AudioSource& destroyed = MakeSource("Audio/Song");
    // Looping keeps the sounds from running out by themselves, so each one that ends was stopped
    // by the change under test.
    for (AudioSource* s : {&disabled, &deactivated, &destroyed}) {
        s->SetLoop(true);
        s->Play();
    }

    disabled.SetEnabled(false);
    EXPECT_FALSE(disabled.isPlaying());
    disabled.Play();
    EXPECT_FALSE(disabled.isPlaying()) << "a disabled source starts nothing";

    parent->SetActive(false); // deactivates its children
    EXPECT_FALSE(deactivated.isPlaying());
    deactivated.PlayOneShot("Audio/Shot");
    EXPECT_FALSE(deactivated.isPlaying()) << "nor does one on an inactive object";

    Destroy(&destroyed.gameObject());
    RunFrames(1);
    // One Stop for each source; the refused Play and PlayOneShot above add nothing. The count is
    // read after a frame has run, so the destruction need not happen inside Destroy itself. From
    // here on `destroyed` must not be used.
    EXPECT_EQ(CallsOf(Kind::Stop).size(), 3u) << "the destroyed source's sound ended with it";
}

TEST_F(AudioSourceTest, ContentSetsTheFieldsAndACopyStartsSilent) {
    LoadContext ctx("speaker.json");
    auto tree = SceneLoader::BuildTemplate(nlohmann::json::parse(R"({
        "name": "Bgm",
        "components": [{"type": "AudioSource", "clip": "Audio/Song", "volume": 0.25, "loop": true,
                        "playOnAwake": false, "group": "Music"}]})"),
                                           ctx);
    // The settings pass from the JSON into a template and from there into the copy, so the checks
    // below cover both steps.
    GameObject* copy = Instantiate(*tree);
    auto* source = copy->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip(), "Audio/Song");
    EXPECT_EQ(source->volume(), 0.25f);
    EXPECT_TRUE(source->loop());
    EXPECT_FALSE(source->isPlaying()) << "playOnAwake off";

    source->Play();
    ASSERT_EQ(CallsOf(Kind::Play).size(), 1u);
    EXPECT_EQ(CallsOf(Kind::Play)[0].slot, AudioBackend::VoiceCount - 1) << "the music voice";
    EXPECT_TRUE(CallsOf(Kind::Play)[0].loop);
    // 0.25 * 128 = 32.
    EXPECT_EQ(CallsOf(Kind::Play)[0].level, 32);
}

TEST_F(AudioSourceTest, AMissingClipPlaysNothingAndSaysSoOnce) {
    LogCapture log;
    AudioSource& source = MakeSource("Audio/Nothing");
    source.Play();
    // The second attempt shows that the message is not repeated with each Play.
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(CallsOf(Kind::Play).empty());
    EXPECT_EQ(log.Count("Audio/Nothing"), 1);
}

TEST_F(AudioSourceTest, ANewOutputTakesOverFromTheOldOneWithoutLosingTheSettings) {
    AudioSource& source = MakeSource("Audio/Song");
    source.SetLoop(true);
    source.Play();

    auto next = std::make_unique<SilentAudioBackend>(assets.root, [this] { return now; });
    SilentAudioBackend* second = next.get();
    // Install hands the old output back, so it stays alive here and `backend` can still be read
    // for the Stop it recorded.
    std::unique_ptr<AudioBackend> old = AudioSystem::Install(std::move(next));
    ASSERT_EQ(old.get(), backend);
    EXPECT_EQ(CallsOf(Kind::Stop).size(), 1u) << "stopped on the old output before it went";
    EXPECT_FALSE(source.isPlaying());

    // The sound does not move across by itself; it takes a new Play. Clip and loop are kept in the
    // source, so they reach the second output without being set again.
    source.Play();
    ASSERT_EQ(second->Calls().size(), 1u);
    EXPECT_EQ(second->Calls()[0].clip, "Song");
    EXPECT_TRUE(second->Calls()[0].loop);
    backend = second; // the fixture's tear-down now runs against the new output
    old.reset();
    EXPECT_TRUE(source.isPlaying());
}

} // namespace
} // namespace eng
