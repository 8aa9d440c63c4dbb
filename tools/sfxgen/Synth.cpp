/*
 * Computes sound sample by sample with its own sine, exponential and logarithm, and sums it into a
 * Buffer. Both Render functions turn seconds into sample counts, then run oscillator, filter and
 * level for each sample and pass the product to Buffer::Add, which wraps or drops what falls
 * outside. Phases are counted in cycles, from 0 up to 1. Generator, filters and phases are local
 * to one Render call, so notes share only the buffer. Normalize, FadeEdges and ToPcm16 work on
 * what has been added so far, so they belong after the last note.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace sfx {

namespace {

constexpr double Ln2 = 0.69314718055994530942;

// Residual of a band-limited step (polyBLEP): subtracting it at each jump of a naive saw or
// square removes most of the aliasing that would otherwise whistle on high notes.
double Blep(double t, double dt) {
    // Just after a jump the residual rises from -1 to 0, and just before the next from 0 to 1.
    // With dt 0 neither branch is taken, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Frac(double x) { return x - std::floor(x); }

// Taylor coefficients, folded by the compiler: sin x = x * sum(SinSeries[k] * x^2k) and
// 2^f = sum(Exp2Series[k] * f^k).
struct Series {
    double c[18];
};
constexpr Series SinCoefficients() {
    Series s{};
    s.c[0] = 1.0;
    for (int k = 1; k < 9; ++k) s.c[k] = -s.c[k - 1] / ((2.0 * k) * (2.0 * k + 1.0));
    return s;
}
constexpr Series Exp2Coefficients() {
    Series s{};
    s.c[0] = 1.0;
    for (int k = 1; k < 18; ++k) s.c[k] = s.c[k - 1] * Ln2 / k;
    return s;
}
constexpr Series SinTable = SinCoefficients();
constexpr Series Exp2Table = Exp2Coefficients();
constexpr const double* SinSeries = SinTable.c;
constexpr const double* Exp2Series = Exp2Table.c;

double Oscillate(Wave wave, double phase, double dt, double duty) {
    switch (wave) {
    case Wave::Sine: return Sin01(phase);
    case Wave::Saw: return 2.0 * phase - 1.0 - Blep(phase, dt);
    // With duty 0.25, v is 1.5 for a quarter of the cycle and -0.5 for the rest, which averages 0.
    // The rising edge at phase 0 adds its residual; the falling edge at duty subtracts one, its
    // phase shifted so the jump sits at 0.
    case Wave::Square: {
        // A narrow pulse is mostly low: taking its mean out keeps notes from thumping on and off.
        double v = (phase < duty ? 1.0 : -1.0) - (2.0 * duty - 1.0);
        return v + Blep(phase, dt) - Blep(Frac(phase + 1.0 - duty), dt);
    }
    case Wave::Triangle: return 1.0 - 4.0 * std::fabs(phase - 0.5);
    case Wave::Noise: break;
    }
    return 0.0;
}

// Per-sample factor of an exponential glide from `from` to `to` over `seconds`.
double GlideFactor(double from, double to, double seconds) {
    // The factor is the n-th root of the ratio, so both frequencies must be above zero: 880 to 440
    // over 2205 samples gives 2^(-1/2205). The minimum of one sample avoids a division by zero.
    double samples = std::max(1.0, seconds * SampleRate);
    return Exp2(Log2(to / from) / samples);
}

// A short linear taper at the very end of a voice, so the truncated release lands on zero.
double Taper(int i, int n) {
    constexpr int taper = 64;
    int left = n - 1 - i;
    return left >= taper ? 1.0 : static_cast<double>(left) / taper;
}

}  // namespace

double Sin01(double cycles) {
    // Symmetry folds the cycle: 0.6 becomes -0.1, which has the same sine.
    double r = Frac(cycles);
    double q;  // in cycles, folded into [-0.25, 0.25] where the series converges fast
    if (r < 0.25) {
        q = r;
    } else if (r < 0.75) {
        q = 0.5 - r;
    } else {
        q = r - 1.0;
    }
    double x = 2.0 * Pi * q;
    double x2 = x * x;
    double sum = SinSeries[8];
    for (int k = 7; k >= 0; --k) sum = sum * x2 + SinSeries[k];
    return sum * x;
}

double Cos01(double cycles) { return Sin01(cycles + 0.25); }

double Exp2(double x) {
    // The clamp keeps the result finite and the exponent within an int.
    x = std::clamp(x, -1000.0, 1000.0);
    // Floor, not truncation, keeps f in [0, 1) for negative x: -1.5 splits into n = -2 and f =
    // 0.5.
    double n = std::floor(x);
    double f = x - n;
    double sum = Exp2Series[17];
    for (int k = 16; k >= 0; --k) sum = sum * f + Exp2Series[k];
    return std::ldexp(sum, static_cast<int>(n));
}

double Log2(double x) {
    int e = 0;
    // Moving m into about [0.707, 1.414) keeps z within 0.172 of zero, so twelve terms suffice.
    // For 8, frexp gives 0.5 and 4, shifted to 1.0 and 3; z is then 0 and the result exactly 3.
    double m = std::frexp(x, &e);
    if (m < 0.70710678118654752440) {
        m *= 2.0;
        e -= 1;
    }
    double z = (m - 1.0) / (m + 1.0);
    double z2 = z * z;
    double term = z;
    double sum = 0.0;
    for (int k = 0; k < 12; ++k) {
        sum += term / (2 * k + 1);
        term *= z2;
    }
    return e + 2.0 * sum / Ln2;
}

double Exp(double x) { return Exp2(x / Ln2); }

double NoteHz(double midi) { return 440.0 * Exp2((midi - 69.0) / 12.0); }

uint64_t Rng::Next() {
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits fill a double's mantissa exactly; the largest result is 1 - 2^-53, so 1 is never
// returned.
double Rng::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

// At least one sample is kept, because Add takes a remainder by the size.
Buffer::Buffer(double seconds, bool loop)
    : m_data(static_cast<size_t>(std::max(1L, std::lround(seconds * SampleRate))), 0.0), m_loop(loop) {}

void Buffer::Add(long i, double v) {
    long n = static_cast<long>(m_data.size());
    if (m_loop) {
        // The remainder keeps the sign of i, hence the correction: with 100 samples, -30 lands on
        // 70 and 250 on 50.
        i %= n;
        if (i < 0) i += n;
    } else if (i < 0 || i >= n) {
        return;
    }
    m_data[static_cast<size_t>(i)] += v;
}

void Buffer::Mix(const Buffer& other, double startSec, double gain) {
    long start = std::lround(startSec * SampleRate);
    for (int i = 0; i < other.Size(); ++i) Add(start + i, other[i] * gain);
}

double Buffer::Peak() const {
    double p = 0;
    for (double v : m_data) p = std::max(p, std::fabs(v));
    return p;
}

void Buffer::Normalize(double peak) {
    double p = Peak();
    if (p <= 0) return;
    double s = peak / p;
    for (double& v : m_data) v *= s;
}

// The outermost samples become exactly zero. A fade shorter than one sample rounds down to no
// steps, so its division never runs; fades that overlap multiply.
void Buffer::FadeEdges(double inSec, double outSec) {
    int n = Size();
    int in = std::min(n, static_cast<int>(inSec * SampleRate));
    int out = std::min(n, static_cast<int>(outSec * SampleRate));
    for (int i = 0; i < in; ++i) m_data[static_cast<size_t>(i)] *= static_cast<double>(i) / in;
    for (int i = 0; i < out; ++i) m_data[static_cast<size_t>(n - 1 - i)] *= static_cast<double>(i) / out;
}

std::vector<int16_t> Buffer::ToPcm16() const {
    std::vector<int16_t> pcm;
    pcm.reserve(m_data.size());
    for (double v : m_data) {
        // Clamping comes before the narrowing cast, so a peak above full scale flattens instead of
        // wrapping to the opposite sign.
        long s = std::lround(v * 32767.0);
        pcm.push_back(static_cast<int16_t>(std::clamp(s, -32768L, 32767L)));
    }
    return pcm;
}

void Svf::Set(double cutoffHz, double q) {
    // The upper limit holds half at 0.225 cycles, short of the 0.25 where the tangent below goes
    // to infinity. Filter memory is untouched, so retuning in mid-note is allowed.
    double fc = std::clamp(cutoffHz, 10.0, SampleRate * 0.45);
    double half = fc / SampleRate * 0.5;  // pi * fc / fs, in cycles
    m_g = Sin01(half) / Cos01(half);
    m_k = 1.0 / std::max(0.05, q);
    m_a1 = 1.0 / (1.0 + m_g * (m_g + m_k));
    m_a2 = m_g * m_a1;
    m_a3 = m_g * m_a2;
}

void Svf::Tick(double x) {
    double v3 = x - m_ic2;
    double v1 = m_a1 * m_ic1 + m_a2 * v3;
    double v2 = m_ic2 + m_a2 * m_ic1 + m_a3 * v3;
    // Each integrator state moves to twice the new output minus the old state (trapezoidal rule),
    // so both outputs must be solved first.
    m_ic1 = 2.0 * v1 - m_ic1;
    m_ic2 = 2.0 * v2 - m_ic2;
    m_low = v2;
    m_band = v1;
    m_high = x - m_k * v1 - v2;
}

void Render(Buffer& out, const Voice& v, double startSec) {
    const Envelope& e = v.env;
    int n = static_cast<int>(e.Length() * SampleRate) + 1;
    long start = std::lround(startSec * SampleRate);
    int gate = static_cast<int>(e.gate * SampleRate);
    int attack = std::max(1, static_cast<int>(e.attack * SampleRate));
    // After `decay` seconds the distance to sustain has shrunk to 1/e, about 37%. The floor on the
    // time constants avoids dividing by zero.
    double decayCoef = Exp(-1.0 / (std::max(1e-4, e.decay) * SampleRate));
    double releaseCoef = Exp(-1.0 / (std::max(1e-4, e.release) * SampleRate));

    bool sweep = v.freqEnd > 0 && v.freqEnd != v.freq;
    int sweepSamples = static_cast<int>(v.sweepTime * SampleRate);
    double freqStep = sweep ? GlideFactor(v.freq, v.freqEnd, v.sweepTime) : 1.0;
    bool cutSweep = v.cutoffEnd > 0 && v.cutoffEnd != v.cutoff;
    int cutSamples = static_cast<int>(v.cutoffTime * SampleRate);
    // The filter is retuned every 8 samples: a glide that slow is inaudible as steps.
    double cutStep = cutSweep ? GlideFactor(v.cutoff, v.cutoffEnd, v.cutoffTime / 8.0) : 1.0;

    Rng rng(v.seed);
    Svf svf;
    double cutoff = v.cutoff;
    if (v.filter != FilterMode::None) svf.Set(cutoff, v.q);
    double freq = v.freq;
    double phase = v.wave == Wave::Triangle ? 0.25 : 0.0;  // triangle starts at its zero crossing
    double noise = rng.Signed();
    double decayLevel = 1.0, releaseLevel = 1.0, held = 0.0;
    double vibrato = 1.0;  // pitch factor, retuned every 8 samples like the filter

    for (int i = 0; i < n; ++i) {
        double env;
        if (i < gate) {
            if (i < attack) {
                env = static_cast<double>(i + 1) / attack;
            } else {
                env = e.sustain + (1.0 - e.sustain) * decayLevel;
                decayLevel *= decayCoef;
            }
            // Release starts from the last gated level, even in mid-attack: attack 0.1 and gate
            // 0.05 release from about 0.5. With no gated samples the note stays silent.
            held = env;
        } else {
            releaseLevel *= releaseCoef;
            env = held * releaseLevel;
        }

        double t = static_cast<double>(i) / SampleRate;
        if (v.vibratoCents > 0 && t > v.vibratoDelay && (i & 7) == 0) {
            // Depth grows to full over 0.15 s after the delay. At 50 cents the factor peaks at
            // 2^(50/1200), about 1.029.
            double depth = std::min(1.0, (t - v.vibratoDelay) / 0.15) * v.vibratoCents;
            vibrato = Exp2(depth / 1200.0 * Sin01(v.vibratoHz * (t - v.vibratoDelay)));
        }
        double f = freq * vibrato;

        double s;
        if (v.wave == Wave::Noise) {
            if (f <= 0 || f >= SampleRate) {
                noise = rng.Signed();
            } else {
                // Phase serves here as a countdown to the next random value: at 2205 Hz one is
                // held for about ten samples.
                phase += f / SampleRate;
                if (phase >= 1.0) {
                    phase -= std::floor(phase);
                    noise = rng.Signed();
                }
            }
            s = noise;
        } else {
            double dt = f / SampleRate;
            s = Oscillate(v.wave, phase, dt, v.duty);
            phase = Frac(phase + dt);
        }

        if (v.filter != FilterMode::None) {
            svf.Tick(s);
            switch (v.filter) {
            case FilterMode::LowPass: s = svf.Low(); break;
            case FilterMode::BandPass: s = svf.BandUnity(); break;
            case FilterMode::HighPass: s = svf.High(); break;
            case FilterMode::None: break;
            }
            // This interval must match the division by 8 in cutStep, or the glide misses
            // cutoffEnd.
            if (cutSweep && i < cutSamples && (i & 7) == 0) {
                cutoff *= cutStep;
                svf.Set(cutoff, v.q);
            }
        }
        if (sweep && i < sweepSamples) freq *= freqStep;

        out.Add(start + i, s * env * v.gain * Taper(i, n));
    }
}

double Curve::operator()(double t) const {
    if (m_points.empty()) return 0;
    if (t <= m_points.front().first) return m_points.front().second;
    // Points must be in ascending time. Two at the same time make a jump: the first value holds at
    // that instant, the second just after.
    for (size_t i = 1; i < m_points.size(); ++i) {
        const auto& [t1, v1] = m_points[i];
        if (t <= t1) {
            const auto& [t0, v0] = m_points[i - 1];
            return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
        }
    }
    return m_points.back().second;
}

void Render(Buffer& out, const FormantVoice& v, double startSec) {
    int n = static_cast<int>(v.amp.End() * SampleRate) + 1;
    long start = std::lround(startSec * SampleRate);
    Rng rng(v.seed);
    Svf f1, f2, f3;
    double phase = 0, subPhase = 0, flutterPhase = 0;
    double wander = 0, flutterWander = 0;

    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / SampleRate;
        // Slow random wander of pitch and roughness: a voice is never a steady oscillator.
        wander = wander * 0.999 + rng.Signed() * 0.045;
        // Both wanders are leaky sums of noise; pitch forgets over about 1000 samples (45 ms),
        // flutter over about 200 (9 ms).
        flutterWander = flutterWander * 0.995 + rng.Signed() * 0.1;
        double f0 = v.pitch(t) * (1.0 + v.jitter * wander);
        double dt = f0 / SampleRate;

        double src = 2.0 * phase - 1.0 - Blep(phase, dt);
        phase = Frac(phase + dt);
        if (v.growl > 0) {
            // A growl is the false vocal folds flapping at half the pitch plus an irregular
            // flutter of a few tens of Hz.
            subPhase = Frac(subPhase + dt * 0.5);
            flutterPhase = Frac(flutterPhase + (28.0 + 6.0 * flutterWander) / SampleRate);
            // At growl 1 the sub-harmonic swings the level between 0.3 and 1.7, and the flutter
            // between 0.5 and 1.
            double sub = 1.0 + 0.7 * v.growl * Sin01(subPhase);
            double flutter = 1.0 - 0.5 * v.growl * (0.5 + 0.5 * Sin01(flutterPhase));
            src *= sub * flutter;
        }
        // Noise is drawn even when breath is 0, so changing breath leaves the wander's random
        // sequence as it was.
        src = src * (1.0 - v.breath) + rng.Signed() * v.breath * (1.0 + v.growl);

        // Sample 0 is included, so the filters are tuned before their first Tick. Halfway from 600
        // to 800 Hz at size 0.78 gives 546 Hz.
        if ((i & 15) == 0) {
            double b = std::clamp(v.blend(t), 0.0, 1.0);
            auto mix = [&](double a, double c) { return (a + (c - a) * b) * v.size; };
            f1.Set(mix(v.vowelFrom.f1, v.vowelTo.f1), 6.0);
            f2.Set(mix(v.vowelFrom.f2, v.vowelTo.f2), 8.0);
            f3.Set(mix(v.vowelFrom.f3, v.vowelTo.f3), 10.0);
        }
        f1.Tick(src);
        f2.Tick(src);
        f3.Tick(src);
        // The filters run side by side on the same source; unity-gain bands let these weights set
        // the formant balance regardless of resonance.
        double s = f1.BandUnity() + 0.55 * f2.BandUnity() + 0.25 * f3.BandUnity();
        out.Add(start + i, s * v.amp(t) * v.gain * Taper(i, n));
    }
}

}  // namespace sfx
