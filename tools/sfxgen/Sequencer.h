#pragma once
#include <map>
#include <string_view>
#include <vector>

#include "Synth.h"

namespace sfx {

/// Drum sounds by letter; a letter may strike several voices at once (a snare's rattle and tone).
using DrumKit = std::map<char, std::vector<Voice>>;

/// A tiny step sequencer: patterns of text, played by voices into a buffer.
///
/// A pattern is a list of steps separated by spaces. In a note pattern a step is a note
/// name with its octave ("C4", "F#5", "Bb3"), several joined by '+' for a chord ("C4+E4+G4"),
/// "-" to hold what sounds one step longer, or "." for a rest. In a drum pattern a step is
/// "." or one or more letters of the kit, struck together. "|" marks a bar and counts as a space.
class Sequencer {
public:
    /// Plays into `out` (which must outlive the sequencer) at `bpm` beats per minute, its
    /// first step at `startSec`. On a looping buffer, notes ringing past the end wrap around.
    Sequencer(Buffer& out, double bpm, double startSec = 0);

    /// Seconds of one beat.
    double Beat() const { return 60.0 / m_bpm; }

    /// Plays `pattern` on `instrument` with steps of `stepBeats` beats. Each note takes the
    /// instrument's voice with its pitch (and the sweep's end in proportion) set to the note
    /// moved by `transpose` semitones, held for `legato` of its steps.
    void Notes(const Voice& instrument, double stepBeats, std::string_view pattern, double gain = 1.0,
               int transpose = 0, double legato = 0.85);

    /// Plays `pattern` on `kit` with steps of `stepBeats` beats.
    void Drums(const DrumKit& kit, double stepBeats, std::string_view pattern, double gain = 1.0);

    /// The MIDI number of a note name such as "C4" (60), "F#5" or "Bb3"; throws on anything else.
    static int ParseNote(std::string_view name);

private:
    Buffer& m_out;
    double m_bpm;
    double m_start;
};

}  // namespace sfx
