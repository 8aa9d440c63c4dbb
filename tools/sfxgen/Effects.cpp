#include "Instruments.h"
#include "Recipes.h"

namespace sfx::recipes {

namespace {

using namespace inst;

// A plain chip note, optionally softened by a low-pass.
void Tone(Buffer& out, Wave wave, double hz, double startSec, Envelope env, double gain, double duty = 0.5,
          double cutoff = 0) {
    Render(out,
           Voice{.wave = wave, .freq = hz, .duty = duty, .env = env, .gain = gain,
                 .filter = cutoff > 0 ? FilterMode::LowPass : FilterMode::None, .cutoff = cutoff},
           startSec);
}

// A quick rising run of chip notes, each ringing a little, the last one held and wobbling.
void Run(Buffer& out, std::initializer_list<double> midi, double startSec, double step, double lastHold,
         double gain, double duty) {
    int i = 0;
    int n = static_cast<int>(midi.size());
    for (double m : midi) {
        bool last = i == n - 1;
        Voice v{.wave = Wave::Square, .freq = NoteHz(m), .duty = duty,
                .env = last ? Envelope{0.002, 0.25, 0.4, 0.12, lastHold} : Envelope{0.002, 0.08, 0.3, 0.05, step},
                .gain = gain, .filter = FilterMode::LowPass, .cutoff = 5000};
        if (last) {  // the held note wobbles
            v.vibratoHz = 7;
            v.vibratoCents = 18;
            v.vibratoDelay = 0.08;
        }
        Render(out, v, startSec + step * i);
        // A triangle an octave below gives the run body on a small speaker.
        Tone(out, Wave::Triangle, NoteHz(m - 12), startSec + step * i,
             last ? Envelope{0.002, 0.3, 0.3, 0.1, lastHold} : Envelope{0.002, 0.08, 0.2, 0.04, step}, gain * 0.6);
        ++i;
    }
}

// A lid thrown open: the latch, a knock of wood and a short rush of air.
void LidOpens(Buffer& out, double clickHz, double thumpHz, uint64_t seed) {
    Click(out, 0.0, clickHz, 0.8, seed);
    Thump(out, 0.005, thumpHz, thumpHz * 0.5, 0.08, 0.7);
    Noise(out, 0.02, FilterMode::BandPass, 500, 4000, 0.3, 0.08, 0.08, 0.25, 0.25, seed + 1);
}

}  // namespace

Buffer MenuBtn() {
    Buffer b(0.12, false);
    Render(b,
           Voice{.wave = Wave::Square, .freq = 1400, .freqEnd = 900, .sweepTime = 0.03, .duty = 0.25,
                 .env = {0.001, 0.025, 0, 0.01, 0.05}, .gain = 0.5, .filter = FilterMode::LowPass, .cutoff = 5000},
           0);
    Click(b, 0, 3000, 0.5, 101);
    Tone(b, Wave::Sine, 700, 0, {0.001, 0.03, 0, 0.01, 0.06}, 0.35);
    return b;
}

Buffer MenuBtnPlay() {
    Buffer b(0.5, false);
    Run(b, {76, 81, 88}, 0.0, 0.05, 0.18, 0.45, 0.5);  // E5 A5 E6
    Noise(b, 0, FilterMode::BandPass, 800, 5000, 0.2, 0.05, 0.06, 0.2, 0.15, 111);
    Sparkle(b, 0.1, 0.25, 5, 3000, 7000, 0.12, 112);
    return b;
}

Buffer ScoreAppears() {
    Buffer b(0.8, false);
    Noise(b, 0, FilterMode::BandPass, 2000, 6000, 0.15, 0.04, 0.05, 0.15, 0.18, 121);
    Bell(b, NoteHz(88), 0.02, 0.35, 0.5);   // E6
    Bell(b, NoteHz(95), 0.08, 0.3, 0.32);   // B6
    Sparkle(b, 0.08, 0.4, 6, 3000, 7000, 0.12, 122);
    return b;
}

Buffer GainCoin() {
    Buffer b(0.45, false);
    Tone(b, Wave::Square, NoteHz(83), 0.0, {0.001, 1.0, 1.0, 0.005, 0.06}, 0.35, 0.5, 6000);   // B5
    Tone(b, Wave::Square, NoteHz(88), 0.06, {0.001, 0.12, 0.0, 0.05, 0.35}, 0.35, 0.5, 6000);  // E6
    return b;
}

Buffer GainDiamond() {
    Buffer b(0.75, false);
    const double notes[] = {88, 92, 95, 100};  // E6 G#6 B6 E7
    for (int i = 0; i < 4; ++i) {
        Bell(b, NoteHz(notes[i]), 0.045 * i, 0.25, 0.35);
        Tone(b, Wave::Triangle, NoteHz(notes[i]), 0.045 * i, {0.001, 0.06, 0, 0.03, 0.1}, 0.2);
    }
    Sparkle(b, 0.1, 0.5, 9, 4000, 8500, 0.1, 131);
    return b;
}

Buffer GainPart() {
    Buffer b(0.25, false);
    Render(b,
           Voice{.wave = Wave::Square, .freq = 700, .freqEnd = 1400, .sweepTime = 0.08, .duty = 0.25,
                 .env = {0.002, 0.1, 0.5, 0.04, 0.08}, .gain = 0.4, .filter = FilterMode::LowPass, .cutoff = 5000},
           0);
    Tone(b, Wave::Triangle, 2800, 0.06, {0.001, 0.04, 0, 0.02, 0.08}, 0.15);
    return b;
}

Buffer GainBox01() {
    // Gold: the richest of the three, a full run up a major chord and a shower of glints.
    Buffer b(1.4, false);
    LidOpens(b, 2500, 180, 141);
    Run(b, {72, 76, 79, 84, 88, 91}, 0.08, 0.06, 0.6, 0.35, 0.25);  // C5 E5 G5 C6 E6 G6
    for (double m : {60.0, 64.0, 67.0})
        Tone(b, Wave::Triangle, NoteHz(m), 0.4, {0.05, 0.4, 0.6, 0.3, 0.5}, 0.18);
    Bell(b, NoteHz(96), 0.42, 0.45, 0.25);  // C7
    Sparkle(b, 0.3, 0.9, 14, 3000, 8000, 0.12, 142);
    return b;
}

Buffer GainBox02() {
    // Silver: a shorter run, fewer glints.
    Buffer b(1.1, false);
    LidOpens(b, 2300, 160, 151);
    Run(b, {69, 73, 76, 81}, 0.08, 0.07, 0.45, 0.35, 0.25);  // A4 C#5 E5 A5
    Bell(b, NoteHz(93), 0.32, 0.35, 0.2);                    // A6
    Sparkle(b, 0.3, 0.6, 6, 3000, 7000, 0.1, 152);
    return b;
}

Buffer GainBox03() {
    // Iron: a heavy clank of metal and two plain notes.
    Buffer b(0.9, false);
    Click(b, 0.0, 1800, 0.8, 161);
    Thump(b, 0.0, 120, 60, 0.1, 0.8);
    Metal(b, 420, 0.0, 0.15, 0.35, 162);
    Noise(b, 0.03, FilterMode::BandPass, 1200, 600, 0.15, 0.005, 0.05, 0.15, 0.2, 163);
    Run(b, {67, 72}, 0.18, 0.12, 0.35, 0.35, 0.5);  // G4 C5
    return b;
}

Buffer StageGainBox() {
    Buffer b(0.8, false);
    Run(b, {86, 91}, 0.0, 0.07, 0.4, 0.4, 0.25);  // D6 G6
    Bell(b, NoteHz(91), 0.07, 0.3, 0.2);
    Sparkle(b, 0.05, 0.5, 8, 3500, 8000, 0.12, 171);
    return b;
}

Buffer CapsuleSlot() {
    // A coin dropped in the slot: two clinks, a short roll down the chute, a knock at the bottom.
    Buffer b(0.5, false);
    Metal(b, 2400, 0.0, 0.06, 0.35, 181);
    Metal(b, 2900, 0.09, 0.05, 0.22, 182);
    Noise(b, 0.12, FilterMode::BandPass, 1500, 1100, 0.15, 0.02, 0.05, 0.15, 0.15, 183);
    Thump(b, 0.3, 200, 120, 0.05, 0.45);
    Click(b, 0.3, 2200, 0.4, 184);
    return b;
}

Buffer PlayCapsule() {
    // One turn of the crank: a ratchet falling in pitch over a rattle. The machine plays it
    // every half second, so it ends before then.
    Buffer b(0.45, false);
    for (int i = 0; i < 6; ++i) Click(b, 0.06 * i, 3000 - 180 * i, 0.7 - 0.05 * i, 191 + i);
    Noise(b, 0.0, FilterMode::LowPass, 400, 0, 0, 0.02, 0.12, 0.35, 0.2, 199);
    Tone(b, Wave::Square, 660, 0.36, {0.001, 0.03, 0, 0.01, 0.04}, 0.12, 0.25, 4000);
    return b;
}

}  // namespace sfx::recipes
