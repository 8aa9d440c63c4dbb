#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

// The synthesiser behind sfxgen: oscillators, envelopes, a state-variable filter and a
// formant voice, all rendering additively into a Buffer.
//
// Every number comes from operations IEEE 754 rounds exactly (arithmetic, floor, scaling by
// powers of two); the sine, exponential and logarithm below are our own series. So a render
// is bit-identical on any machine, libm and optimisation level, and the committed WAV files
// can be compared byte for byte with a fresh render.

namespace sfx {

inline constexpr int SampleRate = 22050;
inline constexpr double Pi = 3.14159265358979323846;

/// sin(2 pi * cycles), from a Taylor series on the reduced quarter wave (error below 1e-9).
double Sin01(double cycles);
/// cos(2 pi * cycles).
double Cos01(double cycles);
/// 2^x for any finite x.
double Exp2(double x);
/// log2(x) for x > 0.
double Log2(double x);
/// e^x.
double Exp(double x);
/// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz); fractional notes bend.
double NoteHz(double midi);

/// Seeded generator (splitmix64): the only source of randomness, so noise repeats exactly.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}
    uint64_t Next();
    /// Uniform in [0, 1).
    double Uniform();
    /// Uniform in [-1, 1).
    double Signed() { return Uniform() * 2.0 - 1.0; }
    /// Uniform in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

private:
    uint64_t m_state;
};

/// A mono mix bus in seconds. A looping buffer wraps whatever runs past its end back onto
/// its start, so note tails cross the loop point and the loop has no seam.
class Buffer {
public:
    Buffer(double seconds, bool loop);
    int Size() const { return static_cast<int>(m_data.size()); }
    bool Loops() const { return m_loop; }
    double Seconds() const { return static_cast<double>(m_data.size()) / SampleRate; }
    /// Adds `v` at sample `i`; outside the buffer it wraps (looping) or is dropped.
    void Add(long i, double v);
    double operator[](int i) const { return m_data[static_cast<size_t>(i)]; }
    double& At(int i) { return m_data[static_cast<size_t>(i)]; }
    /// Adds `other` scaled by `gain`, starting at `startSec`.
    void Mix(const Buffer& other, double startSec, double gain);
    double Peak() const;
    /// Scales so that the largest magnitude becomes `peak` (a silent buffer stays silent).
    void Normalize(double peak);
    /// Linear fades at both ends, so a one-shot clip neither starts nor stops with a click.
    void FadeEdges(double inSec, double outSec);
    /// 16-bit samples, rounded and clamped.
    std::vector<int16_t> ToPcm16() const;

private:
    std::vector<double> m_data;
    bool m_loop;
};

enum class Wave { Sine, Square, Saw, Triangle, Noise };

/// Attack-decay-sustain-release, in seconds. Attack is linear; decay and release fall
/// exponentially with the given time constants. The note is held for `gate` seconds and
/// rendered until its release has fallen 60 dB.
struct Envelope {
    double attack = 0.002;
    double decay = 0.1;
    double sustain = 1.0;
    double release = 0.05;
    double gate = 0.2;
    double Length() const { return gate + release * 6.9; }
};

/// Zavalishin's topology-preserving state-variable filter: stable at any cutoff below Nyquist.
class Svf {
public:
    /// `q` is the resonance: 0.707 is flat, higher rings.
    void Set(double cutoffHz, double q);
    /// Processes one sample; the three responses are then read from the accessors.
    void Tick(double x);
    double Low() const { return m_low; }
    double Band() const { return m_band; }
    double High() const { return m_high; }
    /// The band-pass response scaled to unity gain at the centre, whatever the resonance.
    double BandUnity() const { return m_band * m_k; }

private:
    double m_g = 0, m_k = 1.41, m_a1 = 0, m_a2 = 0, m_a3 = 0;
    double m_ic1 = 0, m_ic2 = 0, m_low = 0, m_band = 0, m_high = 0;
};

enum class FilterMode { None, LowPass, BandPass, HighPass };

/// One oscillator note: waveform, pitch sweep, vibrato, envelope and a filter with its own sweep.
struct Voice {
    Wave wave = Wave::Square;
    double freq = 440;        ///< Hz at the start.
    double freqEnd = 0;       ///< Hz reached after `sweepTime`; 0 keeps `freq`.
    double sweepTime = 0.1;   ///< seconds of the exponential pitch sweep.
    double duty = 0.5;        ///< pulse width of the square wave.
    double vibratoHz = 0;
    double vibratoCents = 0;
    double vibratoDelay = 0;  ///< seconds before vibrato sets in.
    uint64_t seed = 1;        ///< noise seed. For Wave::Noise, `freq` is the sample-and-hold
                              ///< rate (chip noise); 0 or SampleRate and above is white.
    Envelope env;
    double gain = 1;
    FilterMode filter = FilterMode::None;
    double cutoff = 2000;     ///< Hz at the start.
    double cutoffEnd = 0;     ///< Hz reached after `cutoffTime`; 0 keeps `cutoff`.
    double cutoffTime = 0.2;
    double q = 0.707;
};

/// Renders `v` into `out`, starting at `startSec`.
void Render(Buffer& out, const Voice& v, double startSec);

/// A piecewise-linear function of time, given by (seconds, value) points; constant outside.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<std::pair<double, double>> points) : m_points(points) {}
    double operator()(double t) const;
    double End() const { return m_points.empty() ? 0 : m_points.back().first; }

private:
    std::vector<std::pair<double, double>> m_points;
};

/// Vowel formants in Hz.
struct Vowel {
    double f1, f2, f3;
};
namespace vowels {
inline constexpr Vowel A{800, 1150, 2800};
inline constexpr Vowel O{450, 800, 2830};
inline constexpr Vowel U{325, 700, 2530};
inline constexpr Vowel E{400, 1700, 2600};
inline constexpr Vowel I{300, 2100, 2900};
inline constexpr Vowel H{600, 1400, 2500};  ///< the open breath of an "h".
}  // namespace vowels

/// A shouting, growling or laughing voice: a buzzing source through three formant filters.
/// The source follows `pitch`, the formants blend from vowel `vowelFrom` to `vowelTo` along
/// `blend` (0..1), the loudness follows `amp`. `growl` (0..1) adds a rough sub-harmonic and
/// rasp, `breath` (0..1) mixes noise into the source, `size` scales the formants (below 1 a
/// bigger throat).
struct FormantVoice {
    Curve pitch;
    Curve amp;
    Curve blend{{0, 0}};
    Vowel vowelFrom = vowels::A;
    Vowel vowelTo = vowels::A;
    double growl = 0;
    double breath = 0.1;
    double size = 1;
    double jitter = 0.01;  ///< random pitch wander, as a fraction.
    double gain = 1;
    uint64_t seed = 7;
};

/// Renders `v` from `startSec` for the length of its `amp` curve.
void Render(Buffer& out, const FormantVoice& v, double startSec);

}  // namespace sfx
