#include <string>
#include <vector>

#include "Instruments.h"
#include "Recipes.h"

// The music is written as patterns for the step sequencer. The loops are whole bars long and
// rendered into looping buffers, so the notes ringing at the end sound on over the start.

namespace sfx::recipes {

namespace {

using namespace inst;

std::string Repeat(std::string_view bar, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) {
        s += bar;
        s += ' ';
    }
    return s;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::string w;
    for (char c : text) {
        if (c == ' ') {
            if (!w.empty()) words.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty()) words.push_back(w);
    return words;
}

// An arpeggio: for every chord (its notes separated by spaces), the chord's notes in the
// order of `order` (indices into the chord), one per step.
std::string Arpeggio(std::initializer_list<std::string_view> chords, std::string_view order) {
    std::string s;
    std::vector<std::string> idx = Words(order);
    for (std::string_view chord : chords) {
        std::vector<std::string> notes = Words(chord);
        for (const std::string& i : idx) {
            s += notes[static_cast<size_t>(std::stoi(i)) % notes.size()];
            s += ' ';
        }
    }
    return s;
}

// The same lead a dotted eighth late and quieter, as the old consoles faked an echo.
void LeadWithEcho(Buffer& out, double bpm, std::string_view melody, double gain) {
    Sequencer(out, bpm).Notes(Lead(), 0.5, melody, gain);
    Sequencer(out, bpm, 0.75 * 60.0 / bpm).Notes(Lead(), 0.5, melody, gain * 0.3);
}

double Bars(double bpm, int bars) { return bars * 4 * 60.0 / bpm; }

// A loop for the band every piece of music here is written for: the lead with its echo (in
// eighths), an arpeggio (sixteenths) or a pad (a chord a bar), a bass (eighths) and drums
// (sixteenths). `bars` whole bars make the loop.
struct Song {
    double bpm;
    int bars;
    std::string lead;
    double leadGain = 1.0;
    std::string arp;
    double arpGain = 0.7;
    std::string pad;
    Voice bass = Bass();
    std::string bassLine;
    double bassLegato = 0.85;
    std::string drums;
    double drumsGain = 0.8;
};

Buffer Play(const Song& s) {
    Buffer b(Bars(s.bpm, s.bars), true);
    LeadWithEcho(b, s.bpm, s.lead, s.leadGain);
    Sequencer seq(b, s.bpm);
    if (!s.arp.empty()) seq.Notes(Arp(), 0.25, s.arp, s.arpGain);
    if (!s.pad.empty()) seq.Notes(Pad(), 4.0, s.pad, 1.0, 0, 0.95);
    seq.Notes(s.bass, 0.5, s.bassLine, 1.0, 0, s.bassLegato);
    seq.Drums(Drums(), 0.25, s.drums, s.drumsGain);
    return b;
}

}  // namespace

Buffer MenuBGM() {
    // Easy-going, in C major: C Em Am F C Am Dm G.
    return Play({.bpm = 120,
                 .bars = 8,
                 .lead = "E5 - G5 - A5 G5 E5 - | D5 - E5 - G5 - B4 - | C5 - E5 - A5 - G5 E5 | F5 - - - E5 - C5 - |"
                         "E5 - G5 - C6 - D6 C6 | B5 - A5 - E5 - C5 - | D5 - F5 - A5 - G5 F5 | D5 - E5 D5 B4 - G4 -",
                 .arp = Arpeggio({"C4 E4 G4 C5", "B3 E4 G4 B4", "A3 C4 E4 A4", "A3 C4 F4 A4", "C4 E4 G4 C5",
                                  "A3 C4 E4 A4", "A3 D4 F4 A4", "B3 D4 G4 B4"},
                                 "0 1 2 3 2 1 2 3 0 1 2 3 2 1 2 3"),
                 .arpGain = 0.8,
                 .bassLine = "C3 - G2 - C3 - G2 - | E3 - B2 - E3 - B2 - | A2 - E3 - A2 - E3 - | F2 - C3 - F2 - C3 - |"
                             "C3 - G2 - C3 - G2 - | A2 - E3 - A2 - E3 - | D3 - A2 - D3 - A2 - | G2 - D3 - G2 - B2 -",
                 .drums = Repeat("k . h . s . h . k . h k s . h .", 7) + "k . h . s . h . k . s . t . m .",
                 .drumsGain = 0.7});
}

Buffer StageBGM() {
    // Upbeat, in A minor: Am F C G Am F G E.
    return Play({.bpm = 128,
                 .bars = 8,
                 .lead = "A4 - C5 - E5 - D5 C5 | D5 - C5 - A4 - - - | G4 - C5 - E5 - G5 - | F5 E5 D5 - B4 - G4 - |"
                         "A4 - C5 - E5 - A5 - | G5 F5 E5 - C5 - A4 - | B4 - D5 - G5 - F5 E5 | D5 - B4 - G#4 - E4 -",
                 .arp = Arpeggio({"A3 C4 E4 A4", "A3 C4 F4 A4", "G3 C4 E4 G4", "G3 B3 D4 G4", "A3 C4 E4 A4",
                                  "A3 C4 F4 A4", "G3 B3 D4 G4", "G#3 B3 E4 G#4"},
                                 "0 1 2 3 0 1 2 3 0 1 2 3 0 1 2 3"),
                 .bassLine = "A2 A3 A2 A3 A2 A3 A2 A3 | F2 F3 F2 F3 F2 F3 F2 F3 | C3 C4 C3 C4 C3 C4 C3 C4 |"
                             "G2 G3 G2 G3 G2 G3 G2 G3 | A2 A3 A2 A3 A2 A3 A2 A3 | F2 F3 F2 F3 F2 F3 F2 F3 |"
                             "G2 G3 G2 G3 G2 G3 G2 G3 | E2 E3 E2 E3 E2 E3 G#2 B2",
                 .bassLegato = 0.55,
                 .drums = "kc . h . s . h k k . h . s . h o " + Repeat("k . h . s . h k k . h . s . h o", 6) +
                          "k . h . s . h k s . s s s s s s"});
}

Buffer BossBGM() {
    // Tense, in D minor: Dm Dm Bb C Dm Dm Bb A, over a driving pulse bass and a dark pad.
    std::string bass;
    for (const char* root : {"D", "D", "Bb", "C", "D", "D", "Bb", "A"}) {
        std::string lo = std::string(root) + "2", hi = std::string(root) + "3";
        bass += lo + " " + lo + " " + hi + " " + lo + " " + lo + " " + hi + " " + lo + " " + hi + " | ";
    }
    return Play({.bpm = 140,
                 .bars = 8,
                 .lead = "D5 - - F5 E5 - D5 - | A4 - - - C5 - D5 - | D5 - F5 - Bb5 - A5 G5 | A5 - G5 - E5 - C5 - |"
                         "D5 - - F5 E5 - D5 - | A5 - - - G5 F5 E5 - | F5 - D5 - Bb4 - D5 - | E5 - - - C#5 - A4 -",
                 .leadGain = 0.9,
                 .pad = "D4+F4+A4 D4+F4+A4 D4+F4+Bb4 C4+E4+G4 D4+F4+A4 D4+F4+A4 D4+F4+Bb4 C#4+E4+A4",
                 .bass = PulseBass(),
                 .bassLine = bass,
                 .bassLegato = 0.6,
                 .drums = "kc . h k s . h . k k h . s . h h " + Repeat("k . h k s . h . k k h . s . h h", 6) +
                          "k . t . t . m . m . s s s s s s",
                 .drumsGain = 0.85});
}

Buffer BattleBGM() {
    // Four bars of action in E minor: Em C D B.
    return Play({.bpm = 120,
                 .bars = 4,
                 .lead = "E5 - G5 - B5 - A5 G5 | E5 - - - C5 - E5 - | F#5 - A5 - D6 - C6 A5 | B5 - - - D#5 - F#5 -",
                 .arp = Arpeggio({"E4 G4 B4 E5", "E4 G4 C5 E5", "D4 F#4 A4 D5", "D#4 F#4 B4 D#5"},
                                 "0 1 2 3 2 1 0 1 0 1 2 3 2 1 0 1"),
                 .bass = PulseBass(),
                 .bassLine = "E2 E3 E2 E3 E2 E3 E2 E3 | C2 C3 C2 C3 C2 C3 C2 C3 | D2 D3 D2 D3 D2 D3 D2 D3 |"
                             "B1 B2 B1 B2 B1 B2 D#2 F#2",
                 .bassLegato = 0.6,
                 .drums = Repeat("k . h k s . h . k . h k s . h o", 3) + "k . h k s . s s t t t t m m m m"});
}

Buffer BossBGMBegin() {
    // The boss arrives: a drone swelling under a rising drum roll, and a blow on the downbeat
    // three seconds in, dying away before the boss music takes over at four.
    constexpr double bpm = 120;
    Buffer b(4.0, false);
    Voice drone = Pad();
    drone.env = {1.0, 1.0, 1.0, 0.4, 3.0};
    drone.cutoff = 300;
    drone.cutoffEnd = 1500;
    drone.cutoffTime = 3.0;
    drone.gain = 0.2;
    for (double m : {38.0, 45.0, 50.0}) {  // D2 A2 D3
        drone.freq = NoteHz(m);
        Render(b, drone, 0);
    }
    Voice lead = Lead();
    lead.duty = 0.5;
    lead.cutoff = 2000;
    Sequencer(b, bpm).Notes(lead, 0.5, "D4 - - - Eb4 - - - D4 - C#4 -", 0.8, 0, 0.95);
    std::string roll;
    for (int i = 0; i < 16; ++i) roll += (i % 4 == 0) ? "m " : "t ";
    const double sixteenth = 15.0 / bpm;
    for (int i = 0; i < 16; ++i)  // a crescendo, one stroke at a time
        Sequencer(b, bpm, 1.0 + i * sixteenth).Drums(Drums(), 0.25, roll.substr(static_cast<size_t>(2 * i), 1),
                                                     0.3 + 0.05 * i);
    Sequencer(b, bpm, 3.0).Drums(Drums(), 0.25, "kc", 1.2);
    Voice stab = Pad();
    stab.env = {0.005, 0.4, 0.3, 0.3, 0.6};
    stab.cutoff = 2500;
    stab.cutoffEnd = 600;
    stab.cutoffTime = 0.6;
    stab.gain = 0.22;
    for (double m : {50.0, 53.0, 57.0, 62.0}) {  // D3 F3 A3 D4
        stab.freq = NoteHz(m);
        Render(b, stab, 3.0);
    }
    inst::Thump(b, 3.0, 80, 36, 0.4, 0.8);
    return b;
}

Buffer StageSuccess() {
    // A fanfare: up the C major chord and on to a held top C with the band behind it.
    constexpr double bpm = 150;
    Buffer b(2.9, false);
    Sequencer seq(b, bpm);
    seq.Notes(Lead(), 0.25, "G4 . C5 . E5 . G5 - - - E5 . G5 - - - | C6 - - - - - - - - -", 1.2, 0, 0.9);
    seq.Notes(Lead(), 0.25, ". . . . . . . . . . . . . . . . | E5 - - - - - - - - -", 0.6, 0, 0.9);
    seq.Notes(Bass(), 0.25, "C3 - - - G2 - - - C3 - - - G2 - - - | C3 - - - - - - - - -", 1.0, 0, 0.9);
    seq.Notes(Arp(), 0.25, ". . . . . . . . . . . . . . . . " + Arpeggio({"C5 E5 G5 C6"}, "0 1 2 3 2 1 0 1 2 3"),
              0.8);
    seq.Drums(Drums(), 0.25, "k . s . s . s s k s s s s s s s | kc", 0.7);
    inst::Sparkle(b, 1.6, 0.9, 10, 3000, 8000, 0.08, 501);
    return b;
}

Buffer StageFail() {
    // Four steps down, the last one drooping and wobbling.
    constexpr double bpm = 100;
    Buffer b(2.8, false);
    Voice horn = Lead();
    horn.duty = 0.5;
    horn.cutoff = 1500;
    horn.vibratoCents = 0;
    Sequencer seq(b, bpm);
    seq.Notes(horn, 0.833, "G4 F#4 F4", 1.2, 0, 0.85);
    Voice last = horn;
    last.freq = NoteHz(64);  // E4
    last.freqEnd = NoteHz(63.3);
    last.sweepTime = 0.9;
    last.vibratoHz = 6;
    last.vibratoCents = 40;
    last.vibratoDelay = 0.15;
    last.env.gate = 0.75;
    last.env.release = 0.1;
    last.gain = horn.gain * 1.2;
    Render(b, last, 3 * 0.833 * seq.Beat());
    seq.Notes(Bass(), 0.833, "C3 B2 Bb2 A2 -", 0.9, 0, 0.85);
    return b;
}

}  // namespace sfx::recipes
