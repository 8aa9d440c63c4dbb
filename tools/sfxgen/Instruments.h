#pragma once
#include <cstdint>

#include "Sequencer.h"
#include "Synth.h"

// Building blocks shared by the recipes: the band of the music and the physical sounds
// (bells, clicks, thumps, gunshots, blasts) that several effects are made of.

namespace sfx::inst {

/// The chip lead: a 25 % pulse, softened, with a delayed vibrato.
Voice Lead();
/// A thin 12.5 % pulse for fast arpeggios.
Voice Arp();
/// The triangle bass.
Voice Bass();
/// A darker pulse bass for driving eighths.
Voice PulseBass();
/// A sawtooth pad behind a low-pass filter, slow to swell.
Voice Pad();
/// The drum kit: k kick, s snare, h closed hat, o open hat, c crash, t high tom, m low tom.
const DrumKit& Drums();

/// A struck bell: a few sine partials that fade faster the higher they are.
void Bell(Buffer& out, double hz, double startSec, double decay, double gain);
/// A struck piece of metal: inharmonic partials, short.
void Metal(Buffer& out, double hz, double startSec, double decay, double gain, uint64_t seed);
/// A tiny mechanical click: a few milliseconds of band-passed noise.
void Click(Buffer& out, double startSec, double centreHz, double gain, uint64_t seed);
/// A low body blow: a sine falling from `fromHz` to `toHz`.
void Thump(Buffer& out, double startSec, double fromHz, double toHz, double decay, double gain);
/// Filtered noise whose cutoff glides from `fromHz` to `toHz` over `sweep` seconds.
void Noise(Buffer& out, double startSec, FilterMode mode, double fromHz, double toHz, double sweep, double attack,
           double decay, double gate, double gain, uint64_t seed);
/// `count` short high glints spread over [startSec, startSec + spanSec].
void Sparkle(Buffer& out, double startSec, double spanSec, int count, double lowHz, double highHz, double gain,
             uint64_t seed);

/// The parts of a gunshot.
struct Shot {
    double crack = 1.0;       ///< level of the supersonic snap
    double brightness = 4500; ///< starting cutoff of the muzzle blast, Hz
    double body = 0.06;       ///< decay of the muzzle blast, s
    double thumpHz = 150;     ///< pitch the low blow starts from
    double thump = 0.7;       ///< level of the low blow
    double tail = 0.15;       ///< decay of the room's answer, s
    uint64_t seed = 1;
};
void Gunshot(Buffer& out, double startSec, const Shot& shot, double gain);

/// An explosion; `size` 1 is a crate of dynamite, smaller is shorter and tighter.
void Blast(Buffer& out, double startSec, double size, double brightness, uint64_t seed, double gain);

}  // namespace sfx::inst
