/*
 * Checks WAV loading, first through AudioClip::LoadWav and then through the clip cache of the
 * silent backend. The files are written into temporary asset folders. The cache keeps its answer
 * for a path, found or not, so the cache tests change the files after a first load to show that
 * the disk is not asked again.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/SilentAudioBackend.h"

#include <gtest/gtest.h>

#include <fstream>

namespace eng {
namespace {

using audiotest::LogCapture;
using audiotest::TempAssets;

TEST(AudioClipLoad, DecodesAWavInItsOwnFormatOrConverted) {
    TempAssets assets;
    const auto file = assets.WriteSine("Beep", 0.25, 22050);
    std::string error;

    const auto own = AudioClip::LoadWav(file, "Beep", std::nullopt, error);
    ASSERT_TRUE(own) << error;
    EXPECT_EQ(own->Name(), "Beep");
    EXPECT_EQ(own->Format().frequency, 22050);
    EXPECT_EQ(own->Format().channels, 1);
    // 0.25 s at 22050 Hz is 5512.5 samples, rounded up to 5513, with two bytes for each mono
    // sample.
    EXPECT_EQ(own->Data().size(), 5513u * 2);
    EXPECT_NEAR(own->Length(), 0.25f, 1e-4f);

    const AudioFormat device{44100, AUDIO_S16LSB, 2};
    const auto converted = AudioClip::LoadWav(file, "Beep", device, error);
    ASSERT_TRUE(converted) << error;
    EXPECT_EQ(converted->Format(), device);
    // A stereo frame of 16-bit samples takes 4 bytes, so a remainder would mean a frame cut in
    // half.
    EXPECT_EQ(converted->Data().size() % 4, 0u);
    EXPECT_NEAR(converted->Length(), 0.25f, 1e-3f);
}

class ClipCacheTest : public ::testing::Test {
protected:
    TempAssets assets;
    // Must stay below assets, whose root it is built from. The clock stands still because loading
    // does not depend on time.
    SilentAudioBackend backend{assets.root, [] { return 0.0; }};
};

TEST_F(ClipCacheTest, LoadsOnceAndKeepsTheClipForTheRun) {
    const auto file = assets.WriteSine("Beep", 0.5);
    const AudioClip* clip = backend.LoadClip("Audio/Beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Beep");
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-4f);

    // With the file gone, the calls below can only be answered from the cache.
    std::filesystem::remove(file);
    EXPECT_EQ(backend.LoadClip("Audio/Beep"), clip);
    EXPECT_EQ(backend.LoadClip("Audio\\.\\Beep"), clip) << "one clip per normalised path";
}

TEST_F(ClipCacheTest, MissingClipIsNullAndLogsOnce) {
    LogCapture log;
    EXPECT_EQ(backend.LoadClip("Audio/Nothing"), nullptr);
    EXPECT_EQ(backend.LoadClip("Audio/Nothing"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Audio/Nothing"), std::string::npos) << log.lines[0];

    // Appearing later does not help: the answer is kept for the run.
    assets.WriteSine("Nothing", 0.1);
    EXPECT_EQ(backend.LoadClip("Audio/Nothing"), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(ClipCacheTest, CorruptFileIsNullAndLogs) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(assets.root / "Audio" / "Broken.wav") << "not a wave file at all";
    LogCapture log;
    EXPECT_EQ(backend.LoadClip("Audio/Broken"), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(ClipCacheTest, PathsOutsideTheAssetRootAreRefused) {
    // A real WAV just outside the root, reachable only by escaping it.
    TempAssets outside;
    outside.WriteSine("Secret", 0.1);
    const std::string escape = "../" + outside.root.filename().string() + "/Audio/Secret";
    // Joining an absolute path onto a root with the filesystem operator replaces the root, so this
    // form needs refusing as much as the one with "..".
    const std::string absolute = (outside.root / "Audio" / "Secret").string();
    // Proves that the escaping path leads to a real file, so the null below comes from the refusal
    // and not from a missing file.
    ASSERT_TRUE(std::filesystem::exists(assets.root / (escape + ".wav")));

    LogCapture log;
    EXPECT_EQ(backend.LoadClip(escape), nullptr);
    EXPECT_EQ(backend.LoadClip(absolute), nullptr);
    EXPECT_EQ(backend.LoadClip(absolute), nullptr);
    // Three requests for two different paths give two lines: a repeated refusal is not logged
    // again.
    EXPECT_EQ(log.lines.size(), 2u);
}

} // namespace
} // namespace eng
