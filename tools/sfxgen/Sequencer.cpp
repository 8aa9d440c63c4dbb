/*
 * Turns text patterns into timed voices mixed into the buffer given at construction. A pattern is
 * split into steps, and step i starts at the start time plus i step lengths, so bar marks take no
 * time. Notes reads pitches, chords and holds, while Drums looks up each character in a kit. Bad
 * names throw, by which time earlier steps may already be mixed in.
 */
#include "Sequencer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace sfx {

namespace {

// Runs of separators yield no empty parts. The parts are views into `text`, which must outlive
// them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    size_t i = 0;
    while (i < text.size()) {
        i = text.find_first_not_of(separators, i);
        if (i == std::string_view::npos) break;
        size_t j = std::min(text.find_first_of(separators, i), text.size());
        parts.push_back(text.substr(i, j - i));
        i = j;
    }
    return parts;
}

// Steps of a pattern: bar marks separate like spaces.
std::vector<std::string_view> Steps(std::string_view pattern) { return Split(pattern, " \n|"); }

}  // namespace

Sequencer::Sequencer(Buffer& out, double bpm, double startSec) : m_out(out), m_bpm(bpm), m_start(startSec) {}

// Returns a MIDI number: "C#4" is 0 + 1 + 12 * 5 = 61 and "A4" is 69.
int Sequencer::ParseNote(std::string_view name) {
    static constexpr int semitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note: " + std::string(name));
    int midi = semitone[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++midi;
        ++i;
    } else if (name[i] == 'b') {
        --midi;
        ++i;
    }
    // The length test comes first, so "C#" is rejected before its missing octave is read.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') throw std::invalid_argument("bad note: " + std::string(name));
    return midi + 12 * (name[i] - '0' + 1);
}

void Sequencer::Notes(const Voice& instrument, double stepBeats, std::string_view pattern, double gain, int transpose,
                      double legato) {
    const double stepSec = stepBeats * Beat();
    std::vector<std::string_view> steps = Steps(pattern);
    for (size_t i = 0; i < steps.size(); ++i) {
        // A dash reached here follows a rest or opens the pattern, so it is silent; those after a
        // note only lengthen it.
        if (steps[i] == "." || steps[i] == "-") continue;
        size_t held = 1;
        while (i + held < steps.size() && steps[i + held] == "-") ++held;
        int k = 0;
        for (std::string_view name : Split(steps[i], "+")) {
            Voice v = instrument;
            v.freq = NoteHz(ParseNote(name) + transpose);
            // Keeps the glide's interval at every pitch; an instrument with `freqEnd` needs a
            // nonzero `freq`.
            if (instrument.freqEnd > 0) v.freqEnd = v.freq * instrument.freqEnd / instrument.freq;
            v.env.gate = held * stepSec * legato;
            v.gain = instrument.gain * gain;
            // Varies the seed by step and by chord note.
            v.seed = instrument.seed + i * 31 + static_cast<uint64_t>(k++);
            Render(m_out, v, m_start + static_cast<double>(i) * stepSec);
        }
    }
}

void Sequencer::Drums(const DrumKit& kit, double stepBeats, std::string_view pattern, double gain) {
    const double stepSec = stepBeats * Beat();
    std::vector<std::string_view> steps = Steps(pattern);
    for (size_t i = 0; i < steps.size(); ++i) {
        // Only a dot rests here; a dash is looked up as a drum.
        if (steps[i] == ".") continue;
        for (char c : steps[i]) {
            auto it = kit.find(c);
            if (it == kit.end()) throw std::invalid_argument(std::string("no drum '") + c + "' in the kit");
            // Copied by value, so gain and seed changes don't build up in the shared kit.
            for (Voice v : it->second) {
                v.gain *= gain;
                v.seed += i * 17;
                Render(m_out, v, m_start + static_cast<double>(i) * stepSec);
            }
        }
    }
}

}  // namespace sfx
