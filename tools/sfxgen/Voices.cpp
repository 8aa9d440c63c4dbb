#include "Recipes.h"

namespace sfx::recipes {

namespace {

// The boss is big: every one of its sounds uses a throat a fifth larger than a man's.
constexpr double BossSize = 0.78;

Buffer Say(double seconds, const FormantVoice& v) {
    Buffer b(seconds, false);
    Render(b, v, 0);
    return b;
}

// One syllable of a laugh or a whimper: a quick breathy onset into the vowel.
void Syllable(Buffer& out, double startSec, double length, double fromHz, double toHz, Vowel vowel, double growl,
              double size, double gain, uint64_t seed) {
    Render(out,
           FormantVoice{.pitch = {{0, fromHz}, {length, toHz}},
                        .amp = {{0, 0}, {0.02, 1}, {length * 0.7, 0.6}, {length, 0}},
                        .blend = {{0, 0}, {0.035, 1}},
                        .vowelFrom = vowels::H,
                        .vowelTo = vowel,
                        .growl = growl,
                        .breath = 0.2,
                        .size = size,
                        .gain = gain,
                        .seed = seed},
           startSec);
}

}  // namespace

Buffer BossAttack01() {
    // "Hah!"
    return Say(0.7, {.pitch = {{0, 120}, {0.1, 135}, {0.5, 95}},
                     .amp = {{0, 0}, {0.03, 1}, {0.35, 0.8}, {0.6, 0}},
                     .blend = {{0, 0}, {0.06, 1}},
                     .vowelFrom = vowels::H,
                     .vowelTo = vowels::A,
                     .growl = 0.6,
                     .breath = 0.15,
                     .size = BossSize,
                     .seed = 401});
}

Buffer BossAttack02() {
    // "Rraaagh", rising and falling.
    return Say(1.15, {.pitch = {{0, 85}, {0.3, 120}, {0.8, 110}, {1.05, 80}},
                      .amp = {{0, 0}, {0.08, 0.7}, {0.25, 1}, {0.85, 0.9}, {1.05, 0}},
                      .blend = {{0, 0}, {0.3, 1}},
                      .vowelFrom = vowels::O,
                      .vowelTo = vowels::A,
                      .growl = 0.9,
                      .breath = 0.12,
                      .size = BossSize * 0.95,
                      .seed = 411});
}

Buffer BossAttack03() {
    // "Hup - hyah!"
    Buffer b = Say(0.9, {.pitch = {{0, 110}, {0.2, 125}},
                         .amp = {{0, 0}, {0.02, 0.8}, {0.15, 0.7}, {0.22, 0}},
                         .blend = {{0, 0}, {0.04, 1}},
                         .vowelFrom = vowels::H,
                         .vowelTo = vowels::U,
                         .growl = 0.3,
                         .size = BossSize,
                         .seed = 421});
    Render(b,
           FormantVoice{.pitch = {{0, 140}, {0.1, 150}, {0.45, 100}},
                        .amp = {{0, 0}, {0.03, 1}, {0.3, 0.85}, {0.5, 0}},
                        .blend = {{0, 0}, {0.08, 1}},
                        .vowelFrom = vowels::I,
                        .vowelTo = vowels::A,
                        .growl = 0.5,
                        .size = BossSize,
                        .seed = 422},
           0.28);
    return b;
}

Buffer BossAttack04() {
    // A low growl that bursts into a roar.
    return Say(1.25, {.pitch = {{0, 70}, {0.5, 72}, {0.7, 130}, {1.15, 90}},
                      .amp = {{0, 0}, {0.1, 0.55}, {0.5, 0.6}, {0.6, 1}, {0.95, 0.9}, {1.2, 0}},
                      .blend = {{0, 0}, {0.5, 0.3}, {0.7, 1}},
                      .vowelFrom = vowels::U,
                      .vowelTo = vowels::A,
                      .growl = 1.0,
                      .breath = 0.25,
                      .size = BossSize,
                      .seed = 431});
}

Buffer BossFail01() {
    // The boss goes down: a groan sinking from "ah" to "oo".
    return Say(1.4, {.pitch = {{0, 150}, {0.15, 160}, {1.3, 70}},
                     .amp = {{0, 0}, {0.05, 1}, {0.9, 0.7}, {1.35, 0}},
                     .blend = {{0, 0}, {1.2, 1}},
                     .vowelFrom = vowels::A,
                     .vowelTo = vowels::U,
                     .growl = 0.4,
                     .breath = 0.2,
                     .size = BossSize,
                     .jitter = 0.03,
                     .seed = 441});
}

Buffer BossSuccess01() {
    // The boss gets away laughing: "ha ha ha ha ha", falling.
    Buffer b(1.0, false);
    for (int i = 0; i < 5; ++i) {
        double hz = 160 - 9 * i;
        Syllable(b, 0.2 * i, 0.14, hz, hz * 0.9, vowels::A, 0.35, BossSize, 1.0 - 0.08 * i, 451 + i);
    }
    return b;
}

Buffer BossSuccess02() {
    // A deeper "ho ho hooo".
    Buffer b(1.4, false);
    Syllable(b, 0.0, 0.16, 125, 115, vowels::O, 0.45, BossSize * 0.95, 1.0, 461);
    Syllable(b, 0.25, 0.16, 122, 112, vowels::O, 0.45, BossSize * 0.95, 0.95, 462);
    Syllable(b, 0.5, 0.8, 130, 85, vowels::O, 0.5, BossSize * 0.95, 1.0, 463);
    return b;
}

Buffer EnemyPassive01() {
    // A frightened henchman whimpering, looped for as long as the aim stays on him: short
    // shaky "uh"s and a longer wavering one, their tails wrapping round the loop.
    Buffer b(1.6, true);
    const double starts[] = {0.0, 0.22, 0.44};
    for (int i = 0; i < 3; ++i)
        Syllable(b, starts[i], 0.15, 300 - 12 * i, 270 - 12 * i, vowels::U, 0.0, 1.15, 0.8, 471 + i);
    Render(b,
           FormantVoice{.pitch = {{0, 290}, {0.1, 320}, {0.2, 280}, {0.3, 310}, {0.4, 270}, {0.5, 250}},
                        .amp = {{0, 0}, {0.04, 0.9}, {0.4, 0.6}, {0.55, 0}},
                        .blend = {{0, 0}, {0.5, 1}},
                        .vowelFrom = vowels::E,
                        .vowelTo = vowels::U,
                        .breath = 0.35,
                        .size = 1.15,
                        .jitter = 0.03,
                        .gain = 0.9,
                        .seed = 475},
           0.8);
    return b;
}

}  // namespace sfx::recipes
