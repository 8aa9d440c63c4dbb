#include "Instruments.h"
#include "Recipes.h"

namespace sfx::recipes {

namespace {

using namespace inst;

// A slide of metal on metal: band-passed noise gliding between two pitches.
void Slide(Buffer& out, double startSec, double fromHz, double toHz, double length, double gain, uint64_t seed) {
    Noise(out, startSec, FilterMode::BandPass, fromHz, toHz, length, 0.005, length * 0.5, length, gain, seed);
}

}  // namespace

Buffer HandGunFire() {
    Buffer b(0.4, false);
    Gunshot(b, 0, {.crack = 0.9, .brightness = 4500, .body = 0.05, .thumpHz = 160, .thump = 0.7, .tail = 0.12,
                   .seed = 201},
            1.0);
    return b;
}

Buffer RifleFire() {
    Buffer b(0.6, false);
    Gunshot(b, 0, {.crack = 1.0, .brightness = 6000, .body = 0.07, .thumpHz = 120, .thump = 0.8, .tail = 0.25,
                   .seed = 211},
            1.0);
    return b;
}

Buffer ShotgunFire() {
    // Boomier and darker than the rifle: a spread of pellets is a wide, low blast.
    Buffer b(0.7, false);
    Gunshot(b, 0, {.crack = 0.7, .brightness = 2500, .body = 0.12, .thumpHz = 90, .thump = 1.0, .tail = 0.3,
                   .seed = 221},
            1.0);
    Gunshot(b, 0.012, {.crack = 0.3, .brightness = 3500, .body = 0.06, .thumpHz = 110, .thump = 0.3, .tail = 0.1,
                       .seed = 225},
            0.5);
    return b;
}

Buffer GatlinFire() {
    // One round of the gatling, which fires five a second: short, with the tick of the drum.
    Buffer b(0.2, false);
    Gunshot(b, 0, {.crack = 0.8, .brightness = 5000, .body = 0.03, .thumpHz = 180, .thump = 0.5, .tail = 0.04,
                   .seed = 231},
            1.0);
    Click(b, 0.05, 4000, 0.35, 235);
    return b;
}

Buffer RocketFire() {
    // Launch: a low blow and the rush of the motor climbing away.
    Buffer b(0.9, false);
    Thump(b, 0, 100, 40, 0.12, 0.9);
    Noise(b, 0, FilterMode::LowPass, 1500, 400, 0.2, 0.002, 0.1, 0.4, 0.7, 241);
    Noise(b, 0.02, FilterMode::BandPass, 400, 3000, 0.5, 0.05, 0.2, 0.6, 0.6, 242);
    Render(b,
           Voice{.wave = Wave::Noise, .freq = 0, .seed = 243, .env = {0.03, 0.25, 0, 0.05, 0.7}, .gain = 0.25,
                 .filter = FilterMode::HighPass, .cutoff = 3000},
           0.03);
    return b;
}

Buffer GrenadeBlast() {
    Buffer b(1.45, false);
    Blast(b, 0, 0.9, 1.0, 251, 1.0);
    Metal(b, 1700, 0.02, 0.08, 0.12, 255);  // a shard of the casing
    return b;
}

Buffer Explose() {
    Buffer b(1.6, false);
    Blast(b, 0, 1.0, 0.9, 261, 1.0);
    return b;
}

Buffer ExplosionRocket() {
    // Brighter and tighter than a crate: a rocket blast comes five at a time.
    Buffer b(1.4, false);
    Blast(b, 0, 0.8, 1.3, 271, 1.0);
    return b;
}

Buffer ZuoLun() {
    // A revolver shot stamping a hole in the poster, then the cylinder turning on.
    Buffer b(0.6, false);
    Gunshot(b, 0, {.crack = 1.0, .brightness = 5000, .body = 0.06, .thumpHz = 140, .thump = 0.8, .tail = 0.2,
                   .seed = 281},
            1.0);
    Metal(b, 1800, 0.0, 0.05, 0.12, 282);
    Click(b, 0.38, 2600, 0.35, 283);
    Click(b, 0.42, 3400, 0.25, 284);
    return b;
}

Buffer HandGunReload() {
    // Magazine out, magazine in, slide racked.
    Buffer b(0.75, false);
    Click(b, 0.0, 2500, 0.6, 301);
    Slide(b, 0.02, 1800, 1500, 0.05, 0.25, 302);
    Thump(b, 0.3, 180, 110, 0.04, 0.4);
    Click(b, 0.3, 1800, 0.8, 303);
    Click(b, 0.5, 3000, 0.6, 304);
    Slide(b, 0.52, 2200, 2800, 0.05, 0.3, 305);
    Click(b, 0.58, 2200, 0.8, 306);
    Metal(b, 2100, 0.58, 0.04, 0.1, 307);
    return b;
}

Buffer ShotgunReload() {
    // A shell pushed in, then the pump back and forward.
    Buffer b(0.65, false);
    Click(b, 0.0, 1400, 0.6, 311);
    Slide(b, 0.2, 1200, 900, 0.08, 0.35, 312);
    Click(b, 0.27, 1500, 0.7, 313);
    Slide(b, 0.38, 900, 1300, 0.06, 0.35, 314);
    Click(b, 0.44, 2000, 0.9, 315);
    Thump(b, 0.44, 150, 90, 0.05, 0.5);
    return b;
}

Buffer RifleReload() {
    // Bolt up, back, forward, down.
    Buffer b(0.8, false);
    Click(b, 0.0, 2000, 0.6, 321);
    Slide(b, 0.1, 2500, 1500, 0.1, 0.3, 322);
    Click(b, 0.2, 1700, 0.5, 323);
    Slide(b, 0.4, 1500, 2500, 0.1, 0.3, 324);
    Click(b, 0.5, 2800, 0.8, 325);
    Thump(b, 0.5, 160, 100, 0.04, 0.4);
    Click(b, 0.62, 2200, 0.6, 326);
    return b;
}

Buffer RocketReload() {
    // A rocket slid into the tube, its clunk home, the latch.
    Buffer b(0.9, false);
    Noise(b, 0.0, FilterMode::LowPass, 800, 500, 0.25, 0.05, 0.1, 0.25, 0.35, 331);
    Thump(b, 0.3, 110, 60, 0.08, 0.8);
    Metal(b, 600, 0.3, 0.1, 0.25, 332);
    Click(b, 0.55, 2000, 0.6, 333);
    Click(b, 0.65, 2600, 0.6, 334);
    return b;
}

}  // namespace sfx::recipes
