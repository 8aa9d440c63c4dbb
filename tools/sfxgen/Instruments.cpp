/*
 * Mixes synthesised sounds into a caller's buffer and supplies the voices and drum kit that
 * patterns are played with. Two small helpers fill in sine and noise voices. The struck and blown
 * effects stack several of these at one start time through Render, and Gunshot and Blast are built
 * in turn from Noise, Thump and Click. Randomness comes from seeds passed in, and layered sounds
 * use seed + 1 and upwards for their further noise layers. The melodic voices carry no pitch, so
 * the caller must set one.
 */
#include "Instruments.h"

namespace sfx::inst {

namespace {

// `decay` is a time constant: six of them leave e^-6, about 0.25 % of the level. A decay of 0.14 s
// therefore gives a gate of 0.84 s.
Envelope Percussive(double attack, double decay, double release = 0.02) {
    // Held long enough for the decay to fall 50 dB before the release starts.
    return Envelope{attack, decay, 0.0, release, decay * 6.0};
}

// Bell, Metal and Sparkle pass 0 for `toHz` and `sweep` to hold the pitch steady.
Voice Sine(double fromHz, double toHz, double sweep, Envelope env, double gain) {
    return {.wave = Wave::Sine, .freq = fromHz, .freqEnd = toHz, .sweepTime = sweep, .env = env, .gain = gain};
}

// `fromHz` and `toHz` move the filter, not the noise itself; Blast sets `freq` afterwards to get
// coarser noise.
Voice NoiseVoice(FilterMode mode, double fromHz, double toHz, double sweep, Envelope env, double gain,
                 uint64_t seed) {
    return {.wave = Wave::Noise, .freq = 0, .seed = seed, .env = env, .gain = gain, .filter = mode, .cutoff = fromHz,
            .cutoffEnd = toHz, .cutoffTime = sweep};
}

}  // namespace

Voice Lead() {
    // Designated initializers must follow the order in which Voice declares its fields.
    // Sequencer::Notes replaces the gate given here with one worked out from the pattern.
    return {.wave = Wave::Square, .duty = 0.25, .vibratoHz = 5.5, .vibratoCents = 14, .vibratoDelay = 0.15,
            .env = {0.005, 0.15, 0.55, 0.06, 0.2}, .gain = 0.35, .filter = FilterMode::LowPass, .cutoff = 4500};
}

Voice Arp() {
    return {.wave = Wave::Square, .duty = 0.125, .env = {0.002, 0.05, 0.25, 0.03, 0.1}, .gain = 0.18,
            .filter = FilterMode::LowPass, .cutoff = 3500};
}

Voice Bass() { return {.wave = Wave::Triangle, .env = {0.004, 0.15, 0.75, 0.04, 0.2}, .gain = 0.55}; }

// The cutoff falls as each note starts, giving a plucked edge. An eighth at 140 bpm with legato
// 0.6 is held about 0.129 s, just long enough for the 0.12 s glide.
Voice PulseBass() {
    return {.wave = Wave::Square, .duty = 0.5, .env = {0.002, 0.12, 0.5, 0.03, 0.1}, .gain = 0.35,
            .filter = FilterMode::LowPass, .cutoff = 1400, .cutoffEnd = 350, .cutoffTime = 0.12, .q = 1.2};
}

Voice Pad() {
    return {.wave = Wave::Saw, .vibratoHz = 4, .vibratoCents = 6, .env = {0.25, 0.5, 0.8, 0.35, 1.0}, .gain = 0.12,
            .filter = FilterMode::LowPass, .cutoff = 1100, .q = 0.8};
}

// Built once, on the first call, and shared afterwards. The keys are the letters used in drum
// patterns, and the voices listed under one key sound together.
const DrumKit& Drums() {
    static const DrumKit kit = [] {
        DrumKit k;
        k['k'] = {Sine(150, 48, 0.07, {0.001, 0.12, 0, 0.03, 0.25}, 0.9),
                  NoiseVoice(FilterMode::LowPass, 3000, 0, 0, {0.0005, 0.006, 0, 0.003, 0.01}, 0.25, 11)};
        // The snare's pitched layer borrows the sine helper for its sweep; the wave must change
        // before the voice is copied into the list below.
        Voice tone = Sine(210, 160, 0.05, {0.001, 0.05, 0, 0.02, 0.08}, 0.4);
        tone.wave = Wave::Triangle;
        k['s'] = {NoiseVoice(FilterMode::LowPass, 7000, 2500, 0.1, {0.001, 0.06, 0, 0.03, 0.16}, 0.45, 12), tone};
        k['h'] = {NoiseVoice(FilterMode::HighPass, 7000, 0, 0, {0.0005, 0.018, 0, 0.01, 0.04}, 0.22, 13)};
        k['o'] = {NoiseVoice(FilterMode::HighPass, 6000, 0, 0, {0.0005, 0.1, 0, 0.05, 0.18}, 0.18, 14)};
        // Sequencer::Drums keeps these gates whatever the step length, so a crash rings over the
        // steps that follow.
        k['c'] = {NoiseVoice(FilterMode::HighPass, 3500, 0, 0, {0.0005, 0.5, 0, 0.2, 1.2}, 0.3, 15),
                  NoiseVoice(FilterMode::BandPass, 5000, 0, 0, {0.0005, 0.8, 0, 0.2, 1.6}, 0.1, 16)};
        k['t'] = {Sine(240, 150, 0.12, Percussive(0.001, 0.14), 0.65)};
        k['m'] = {Sine(160, 95, 0.14, Percussive(0.001, 0.16), 0.7)};
        return k;
    }();
    return kit;
}

void Bell(Buffer& out, double hz, double startSec, double decay, double gain) {
    static constexpr double ratio[] = {1.0, 2.0, 3.0, 4.2, 5.4};
    static constexpr double level[] = {1.0, 0.45, 0.25, 0.12, 0.06};
    for (int k = 0; k < 5; ++k) {
        double f = hz * ratio[k];
        // The ratios ascend, so the remaining partials would be too high as well. A 2093 Hz bell
        // keeps four: the fifth would lie near 11300 Hz.
        if (f > 10000) break;  // keep clear of Nyquist
        Render(out, Sine(f, 0, 0, Percussive(0.001, decay / (1.0 + 0.6 * k)), gain * level[k]), startSec);
    }
}

void Metal(Buffer& out, double hz, double startSec, double decay, double gain, uint64_t seed) {
    static constexpr double ratio[] = {1.0, 1.593, 2.135, 2.295, 2.917, 3.598};
    static constexpr double level[] = {1.0, 0.8, 0.6, 0.5, 0.35, 0.25};
    Rng rng(seed);
    for (int k = 0; k < 6; ++k) {
        // Each partial is detuned by a seeded amount scaled to 1 %, so strikes with different
        // seeds differ slightly.
        double f = hz * ratio[k] * (1.0 + 0.01 * rng.Signed());
        if (f > 10000) break;
        Render(out, Sine(f, 0, 0, Percussive(0.0005, decay * (1.0 - 0.1 * k)), gain * level[k]), startSec);
    }
}

void Click(Buffer& out, double startSec, double centreHz, double gain, uint64_t seed) {
    Voice v = NoiseVoice(FilterMode::BandPass, centreHz, 0, 0, {0.0003, 0.004, 0, 0.003, 0.015}, gain, seed);
    v.q = 2.0;
    Render(out, v, startSec);
}

void Thump(Buffer& out, double startSec, double fromHz, double toHz, double decay, double gain) {
    // The fall ends after 0.8 of a decay, while the blow is still at roughly 45 % and the low
    // pitch can be heard.
    Render(out, Sine(fromHz, toHz, decay * 0.8, Percussive(0.001, decay), gain), startSec);
}

// There is no sustain, so `gate` should span several decays; a shorter one cuts the noise off with
// the fixed 30 ms release.
void Noise(Buffer& out, double startSec, FilterMode mode, double fromHz, double toHz, double sweep, double attack,
           double decay, double gate, double gain, uint64_t seed) {
    Render(out, NoiseVoice(mode, fromHz, toHz, sweep, {attack, decay, 0, 0.03, gate}, gain, seed), startSec);
}

void Sparkle(Buffer& out, double startSec, double spanSec, int count, double lowHz, double highHz, double gain,
             uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double at = rng.Uniform() * spanSec;
        // Interpolates in octaves, so high pitches don't crowd out low ones: a draw of 0.5 between
        // 3000 and 7000 Hz gives about 4583 Hz.
        double hz = lowHz * Exp2(Log2(highHz / lowHz) * rng.Uniform());
        // Later glints are quieter, down to 0.4 at the end of the span. `spanSec` is a divisor
        // here and must not be zero.
        double fade = 1.0 - 0.6 * at / spanSec;
        Render(out, Sine(hz, 0, 0, Percussive(0.001, 0.04), gain * fade * rng.Range(0.5, 1.0)), startSec + at);
    }
}

void Gunshot(Buffer& out, double startSec, const Shot& s, double gain) {
    Noise(out, startSec, FilterMode::HighPass, 1800, 0, 0, 0.0003, 0.012, 0.05, 0.9 * s.crack * gain, s.seed);
    // The sweep and gate scale with `body`: at 0.06 s the cutoff glides for 0.18 s and the gate
    // lasts 0.36 s.
    Noise(out, startSec, FilterMode::LowPass, s.brightness, 300, s.body * 3, 0.0008, s.body, s.body * 6, 0.9 * gain,
          s.seed + 1);
    Thump(out, startSec, s.thumpHz, s.thumpHz / 3, 0.07, s.thump * gain);
    Noise(out, startSec, FilterMode::LowPass, 1200, 250, s.tail * 3, 0.01, s.tail, s.tail * 6, 0.25 * gain,
          s.seed + 2);
}

// `size` stretches times and leaves levels alone; `brightness` affects only the first two noise
// layers.
void Blast(Buffer& out, double startSec, double size, double brightness, uint64_t seed, double gain) {
    Noise(out, startSec, FilterMode::LowPass, 8000, 0, 0, 0.0005, 0.02, 0.1, 0.7 * brightness * gain, seed);
    Noise(out, startSec, FilterMode::LowPass, 3500 * brightness, 180, 0.9 * size, 0.002, 0.28 * size, 1.2 * size,
          gain, seed + 1);
    Thump(out, startSec, 95, 32, 0.3 * size, 0.9 * gain);
    Voice rumble = NoiseVoice(FilterMode::LowPass, 350, 0, 0, {0.03, 0.5 * size, 0, 0.1, 1.4 * size}, 0.45 * gain,
                              seed + 2);
    rumble.freq = 400;  // coarse chip noise rumbles lower than white
    Render(out, rumble, startSec);
    Rng rng(seed + 3);
    for (int i = 0; i < 14; ++i) {
        // Debris falls between 8 % and 90 % of `size`, which keeps the fading gain below positive.
        double at = rng.Range(0.08, 0.9) * size;
        Click(out, startSec + at, rng.Range(1500, 5000), 0.3 * gain * (1.0 - at / size), seed + 10 + i);
    }
}

}  // namespace sfx::inst
