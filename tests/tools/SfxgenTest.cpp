/*
 * Checks the sound generator from the finished clips down to its arithmetic. The clip tests render
 * the whole catalogue in memory, encode it as WAV, compare it byte for byte with the files in the
 * asset folder, and then measure the decoded samples for level, clicks and length. The remaining
 * tests cover the maths functions, the wrapping buffer and the note sequencer with values small
 * enough to work out by hand. CheckedSamples parses bytes with its own little-endian readers, so
 * the encoder is not checked against itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/sfxgen/ClipCatalog.h"
#include "tools/sfxgen/Sequencer.h"
#include "tools/sfxgen/Synth.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The top byte is widened before its shift because a byte promotes to int, and 0x80 << 24 does not
// fit a 32-bit int. Example: 44 AC 00 00 gives 0xAC44 = 44100. There is no bounds check, so `at +
// 3` must lie inside `b`.
uint32_t Le32(const Bytes& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
// Returns the raw 16 bits; CheckedSamples reinterprets them as signed, so FF FF reads as 65535
// here and becomes the sample -1 there.
uint16_t Le16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
std::string Tag(const Bytes& b, size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

// Reads the header the way a player does and returns the samples; fails the test on any
// field that a strict reader would refuse.
std::vector<int16_t> CheckedSamples(const std::string& name, const Bytes& b) {
    SCOPED_TRACE(name);
    EXPECT_GE(b.size(), 44u);
    // EXPECT records a failure but carries on, and ASSERT cannot be used in a function that
    // returns a value, so this return is what stops the reads below from running past a short
    // buffer. The empty result then fails the caller's sample-count check.
    if (b.size() < 44) return {};
    EXPECT_EQ(Tag(b, 0), "RIFF");
    // The RIFF length counts what follows the tag and the length itself, hence the 8 bytes less.
    EXPECT_EQ(Le32(b, 4), b.size() - 8);
    EXPECT_EQ(Tag(b, 8), "WAVE");
    EXPECT_EQ(Tag(b, 12), "fmt ");
    EXPECT_EQ(Le32(b, 16), 16u);
    EXPECT_EQ(Le16(b, 20), 1) << "format must be integer PCM";
    EXPECT_EQ(Le16(b, 22), 1) << "mono";
    EXPECT_EQ(Le32(b, 24), static_cast<uint32_t>(sfx::SampleRate));
    // Bytes per second: one channel of two bytes per sample.
    EXPECT_EQ(Le32(b, 28), static_cast<uint32_t>(sfx::SampleRate) * 2);
    EXPECT_EQ(Le16(b, 32), 2);
    EXPECT_EQ(Le16(b, 34), 16);
    EXPECT_EQ(Tag(b, 36), "data");
    // The data chunk has to run to the end of the file, so an extra chunk after the samples would
    // fail here.
    EXPECT_EQ(Le32(b, 40), b.size() - 44);
    std::vector<int16_t> s((b.size() - 44) / 2);
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(Le16(b, 44 + 2 * i));
    return s;
}

// Keyed by clip name, so a repeated name would silently replace the earlier clip; the catalogue
// test below is what rules that out.
std::map<std::string, Bytes> RenderAll() {
    std::map<std::string, Bytes> files;
    for (const sfx::ClipRecipe& r : sfx::Catalog()) files[r.name] = sfx::RenderClip(r).Encode();
    return files;
}

double Seconds(const std::vector<int16_t>& s) { return static_cast<double>(s.size()) / sfx::SampleRate; }

// Mean sample-to-sample movement over `count` samples from `from` (wrapping).
double MeanStep(const std::vector<int16_t>& s, long from, int count) {
    long n = static_cast<long>(s.size());
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        // The remainder of a negative number is negative in C++, so n is added and the remainder
        // taken again: with n = 100, index -1 goes to -1, then 99. An empty `s` would divide by
        // zero, so callers check the size first.
        long a = ((from + i) % n + n) % n, b = ((from + i + 1) % n + n) % n;
        sum += std::abs(s[static_cast<size_t>(b)] - s[static_cast<size_t>(a)]);
    }
    return sum / count;
}

}  // namespace

TEST(SfxgenCatalog, EverySoundTypeHasOneRecipeAndNamesAreUnique) {
    std::set<std::string> names;
    for (const sfx::ClipRecipe& r : sfx::Catalog()) EXPECT_TRUE(names.insert(r.name).second) << r.name << " twice";
    EXPECT_EQ(sfx::AudioTypeNames().size(), 30u);
    for (const std::string& type : sfx::AudioTypeNames()) {
        const sfx::ClipRecipe* r = sfx::FindClip(type);
        // ASSERT rather than EXPECT, because the next line dereferences the pointer.
        ASSERT_NE(r, nullptr) << "no clip for " << type;
        EXPECT_EQ(r->name, type);
    }
    EXPECT_EQ(sfx::FindClip("NoSuchClip"), nullptr);
}

// The committed files are what the game plays: they must be exactly what the tool makes now,
// and each must be a sound a player accepts and that fits how the game uses it.
TEST(SfxgenClips, CommittedFilesEqualAFreshRenderAndFitTheirUse) {
    const std::filesystem::path dir = std::filesystem::path(RICOCHET_ASSET_DIR) / "Audio";
    std::map<std::string, Bytes> fresh = RenderAll();

    // Starts as every WAV stem in the folder; each rendered clip strikes out its own name, so what
    // is left at the end has no recipe.
    std::set<std::string> committed;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".wav") committed.insert(e.path().stem().string());
    for (const auto& [name, bytes] : fresh) {
        SCOPED_TRACE(name);
        std::ifstream in(dir / (name + ".wav"), std::ios::binary);
        ASSERT_TRUE(in) << "not committed; run sfxgen assets/Audio";
        // The extra parentheses around the first argument keep this from being parsed as a
        // function declaration.
        Bytes onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Compared inside EXPECT_TRUE so that a mismatch prints the message and not the contents
        // of two byte arrays.
        EXPECT_TRUE(onDisk == bytes) << "assets/Audio/" << name << ".wav differs from a fresh render";
        committed.erase(name);
    }
    // The streamed message is evaluated only when the check fails, so begin() is not dereferenced
    // on an empty set.
    EXPECT_TRUE(committed.empty()) << "a WAV in assets/Audio that no recipe makes: " << *committed.begin();

    size_t total = 0;
    for (const sfx::ClipRecipe& r : sfx::Catalog()) {
        SCOPED_TRACE(r.name);
        const Bytes& bytes = fresh[r.name];
        total += bytes.size();
        std::vector<int16_t> s = CheckedSamples(r.name, bytes);
        // The seam and click checks below read front() and back() and take remainders by the size,
        // so this must end the test on an empty clip.
        ASSERT_GT(s.size(), 100u);
        int peak = 0;
        // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
        for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_LT(peak, 32767 * 0.99) << "clips";
        EXPECT_GT(peak, 32767 * 0.3) << "nearly silent";
        if (r.loop) {
            // The step over the loop's seam is no larger than the music's own movement there.
            long n = static_cast<long>(s.size());
            double seam = std::abs(s.front() - s.back());
            // Covers 256 steps before the wrap and 256 from it onwards. With a mean step of 10 the
            // seam may be up to 42; the added 2 keeps a nearly silent stretch from demanding an
            // exact match.
            double local = MeanStep(s, n - 256, 512);
            EXPECT_LE(seam, 4 * local + 2) << "a click where the loop wraps";
        } else {
            // 330 is about one percent of full scale.
            EXPECT_LE(std::abs(s.front()), 330) << "starts with a click";
            EXPECT_LE(std::abs(s.back()), 330) << "ends with a click";
        }
    }
    EXPECT_LT(total, 4u * 1024 * 1024) << "the sounds should stay small";
}

TEST(SfxgenClips, LengthsFitTheGamesTiming) {
    struct Case {
        const char* name;
        bool loop;
        double minSec, maxSec;
        const char* why;
    };
    const Case cases[] = {
        {"MenuBGM", true, 8, 20, "menu music loops"},
        {"StageBGM", true, 8, 20, "level music loops"},
        {"BossBGM", true, 8, 20, "boss music loops"},
        {"BattleBGM", true, 4, 20, "a music loop"},
        {"EnemyPassive01", true, 0.5, 4, "looped while the aim scares an enemy"},
        {"BossBGMBegin", false, 2, 4.0, "the boss music replaces it 4 s after it starts"},
        {"PlayCapsule", false, 0.1, 0.5, "replayed every 0.5 s"},
        {"GatlinFire", false, 0.05, 0.2, "the gatling fires every 0.2 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const sfx::ClipRecipe* r = sfx::FindClip(c.name);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->loop, c.loop) << c.why;
        // Measures the rendered samples directly; both limits are inclusive, so a clip of exactly
        // the maximum length passes.
        double sec = Seconds(sfx::RenderClip(*r).samples);
        EXPECT_GE(sec, c.minSec) << c.why;
        EXPECT_LE(sec, c.maxSec) << c.why;
    }
}

// Guards against state carried from one render to the next, such as a random generator that is not
// restarted. A clip missing from the second map reads as empty bytes and fails.
TEST(SfxgenClips, RenderingTwiceGivesTheSameBytes) {
    std::map<std::string, Bytes> first = RenderAll();
    std::map<std::string, Bytes> second = RenderAll();
    for (const auto& [name, bytes] : first) EXPECT_TRUE(second[name] == bytes) << name;
}

// The synthesiser avoids libm so that renders match everywhere; its own functions must still
// be right.
TEST(SfxgenSynth, OwnMathAgreesWithTheLibrary) {
    // The sine and cosine take turns, not radians, and negative x exercises their wrapping. The
    // power of two is tested from about -21 to 21, so its tolerance scales with the value instead
    // of being fixed.
    for (double x = -3.0; x <= 3.0; x += 0.013) {
        EXPECT_NEAR(sfx::Sin01(x), std::sin(2 * sfx::Pi * x), 1e-9) << x;
        EXPECT_NEAR(sfx::Cos01(x), std::cos(2 * sfx::Pi * x), 1e-9) << x;
        EXPECT_NEAR(sfx::Exp2(x * 7), std::exp2(x * 7), std::exp2(x * 7) * 1e-13) << x;
        EXPECT_NEAR(sfx::Log2(std::exp2(x * 7)), x * 7, 1e-12) << x;
    }
    EXPECT_DOUBLE_EQ(sfx::NoteHz(69), 440.0);
    // Note 60 lies nine semitones below 69: 440 * 2^(-9/12) = 261.6256.
    EXPECT_NEAR(sfx::NoteHz(60), 261.6255653, 1e-6);
}

TEST(SfxgenSynth, LoopingBufferWrapsTailsOntoItsStart) {
    // Both buffers last one second, so index SampleRate + 5 is five samples past the end: the
    // looping one must put it at 5, the other must drop it.
    sfx::Buffer loop(1.0, true), once(1.0, false);
    loop.Add(sfx::SampleRate + 5, 0.5);
    once.Add(sfx::SampleRate + 5, 0.5);
    loop.Add(-1, 0.25);
    EXPECT_DOUBLE_EQ(loop[5], 0.5);
    EXPECT_DOUBLE_EQ(loop[sfx::SampleRate - 1], 0.25);
    EXPECT_DOUBLE_EQ(once.Peak(), 0.0);
}

TEST(SfxgenSequencer, NoteNames) {
    // C4 is 60, so F#5 is 60 + 12 + 5 + 1 = 78, and Bb3 is one below B3: 59 - 1 = 58.
    const std::pair<const char*, int> good[] = {{"C4", 60}, {"A4", 69}, {"F#5", 78}, {"Bb3", 58}, {"B1", 35}, {"C#2", 37}};
    for (const auto& [name, midi] : good) EXPECT_EQ(sfx::Sequencer::ParseNote(name), midi) << name;
    // Covers a letter outside A to G, a missing octave, lower case, a two-digit octave, a stray
    // character and a bar mark still attached.
    for (const char* bad : {"", "H4", "C", "C#", "c4", "C44", "Cx4", "|C4"})
        EXPECT_THROW(sfx::Sequencer::ParseNote(bad), std::invalid_argument) << bad;
}

TEST(SfxgenSequencer, StepsHoldsAndBarMarksPlaceNotes) {
    // At 60 bpm a step of one beat is one second: the second note starts at 3 s, after a note
    // held over two steps and a rest; a bar mark takes no time.
    sfx::Buffer out(5.0, false);
    sfx::Voice v;
    v.wave = sfx::Wave::Sine;
    v.env = {0.001, 1.0, 1.0, 0.001, 0};
    sfx::Sequencer(out, 60).Notes(v, 1.0, "A4 - |. A4", 1.0, 0, 1.0);
    // Takes the peak over 200 samples because a sine passes through zero twice a cycle, so one
    // sample could read as silence in the middle of a note.
    auto loud = [&](double sec) {
        double p = 0;
        for (int i = 0; i < 200; ++i) p = std::max(p, std::fabs(out[static_cast<int>(sec * sfx::SampleRate) + i]));
        return p;
    };
    EXPECT_GT(loud(0.5), 0.9);
    EXPECT_GT(loud(1.5), 0.9);
    EXPECT_LT(loud(2.5), 1e-6);
    EXPECT_GT(loud(3.5), 0.9);
    // A default kit asked for "k" must throw, not skip the hit silently.
    EXPECT_THROW(sfx::Sequencer(out, 60).Drums(sfx::DrumKit{}, 1.0, "k"), std::invalid_argument);
}
