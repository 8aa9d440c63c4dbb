/*
 * Ties each clip name to a loop flag, a peak level and the recipe function that synthesizes it,
 * and renders clips from that table. A caller walks Catalog or looks a name up with FindClip, then
 * hands the row to RenderClip for a finished WavFile. Both tables are built on first use and never
 * change afterwards, so references and pointers into them stay valid while the program runs.
 */
#include "ClipCatalog.h"

#include "Recipes.h"

namespace sfx {

namespace {

// Loudness by kind of sound: music sits under the effects, blasts and shots on top.
constexpr double MusicPeak = 0.55;
constexpr double JinglePeak = 0.7;
constexpr double UiPeak = 0.6;
constexpr double PickupPeak = 0.7;
// The whimper EnemyPassive01 takes 0.8 of this, a peak of 0.68.
constexpr double VoicePeak = 0.85;
// Reload clips take 0.7 of this, a peak of 0.63, and the gatling 0.85 of it, or 0.765.
constexpr double GunPeak = 0.9;
constexpr double BlastPeak = 0.95;

}  // namespace

// Each name here has a row of the same name in Catalog. The guns' own clips appear only there, so
// this list is the shorter one.
const std::vector<std::string>& AudioTypeNames() {
    static const std::vector<std::string> names = {
        "BattleBGM",     "BossAttack01", "BossAttack02",  "BossAttack03", "BossAttack04",   "BossBGM",
        "BossBGMBegin",  "BossFail01",   "BossSuccess01", "BossSuccess02", "EnemyPassive01", "GainBox01",
        "GainBox02",     "GainBox03",    "GainCoin",      "GainDiamond",  "MenuBGM",        "MenuBtn",
        "MenuBtnPlay",   "StageBGM",     "StageFail",     "StageGainBox", "StageSuccess",   "Explose",
        "ExplosionRocket", "ZuoLun",     "ScoreAppears",  "CapsuleSlot",  "GainPart",       "PlayCapsule",
    };
    return names;
}

const std::vector<ClipRecipe>& Catalog() {
    using namespace recipes;
    // A row holds the name, the loop flag, the peak and the recipe. The bare identifiers at the
    // end are functions from the recipes namespace, spelled like the clip names.
    static const std::vector<ClipRecipe> catalog = {
        {"BattleBGM", true, MusicPeak, BattleBGM},
        {"BossAttack01", false, VoicePeak, BossAttack01},
        {"BossAttack02", false, VoicePeak, BossAttack02},
        {"BossAttack03", false, VoicePeak, BossAttack03},
        {"BossAttack04", false, VoicePeak, BossAttack04},
        {"BossBGM", true, MusicPeak, BossBGM},
        {"BossBGMBegin", false, MusicPeak, BossBGMBegin},
        {"BossFail01", false, VoicePeak, BossFail01},
        {"BossSuccess01", false, VoicePeak, BossSuccess01},
        {"BossSuccess02", false, VoicePeak, BossSuccess02},
        // The scared enemy's whimper: the clip of the level's passive-sound player, which loops.
        {"EnemyPassive01", true, VoicePeak * 0.8, EnemyPassive01},
        {"GainBox01", false, JinglePeak, GainBox01},
        {"GainBox02", false, JinglePeak, GainBox02},
        {"GainBox03", false, JinglePeak, GainBox03},
        {"GainCoin", false, PickupPeak, GainCoin},
        {"GainDiamond", false, PickupPeak, GainDiamond},
        {"MenuBGM", true, MusicPeak, MenuBGM},
        {"MenuBtn", false, UiPeak, MenuBtn},
        {"MenuBtnPlay", false, UiPeak, MenuBtnPlay},
        {"StageBGM", true, MusicPeak, StageBGM},
        {"StageFail", false, JinglePeak, StageFail},
        {"StageGainBox", false, PickupPeak, StageGainBox},
        {"StageSuccess", false, JinglePeak, StageSuccess},
        {"Explose", false, BlastPeak, Explose},
        {"ExplosionRocket", false, BlastPeak, ExplosionRocket},
        {"ZuoLun", false, GunPeak, ZuoLun},
        {"ScoreAppears", false, PickupPeak, ScoreAppears},
        {"CapsuleSlot", false, PickupPeak, CapsuleSlot},
        {"GainPart", false, PickupPeak, GainPart},
        {"PlayCapsule", false, PickupPeak, PlayCapsule},
        // The guns' own clips, by gun class; the gun templates name them as their fire and
        // reload sounds. The grenade's "fire" sound is its blast; the gatling has no reload.
        {"HandGunFire", false, GunPeak, HandGunFire},
        {"HandGunReload", false, GunPeak * 0.7, HandGunReload},
        {"ShotgunFire", false, GunPeak, ShotgunFire},
        {"ShotgunReload", false, GunPeak * 0.7, ShotgunReload},
        {"RifleFire", false, GunPeak, RifleFire},
        {"RifleReload", false, GunPeak * 0.7, RifleReload},
        {"RocketFire", false, GunPeak, RocketFire},
        {"RocketReload", false, GunPeak * 0.7, RocketReload},
        {"GatlinFire", false, GunPeak * 0.85, GatlinFire},
        {"GrenadeBlast", false, BlastPeak, GrenadeBlast},
    };
    return catalog;
}

// Matches the exact name, case included, and gives null for an unknown one. The pointer leads into
// the static table, so the caller must not delete it.
const ClipRecipe* FindClip(std::string_view name) {
    for (const ClipRecipe& r : Catalog())
        if (r.name == name) return &r;
    return nullptr;
}

WavFile RenderClip(const ClipRecipe& recipe) {
    Buffer mix = recipe.render();
    // Scaling comes first, so recipes need not agree on loudness among themselves; conversion to
    // 16 bits comes last, on the final levels.
    mix.Normalize(recipe.peak);
    // The fade keeps a one-shot clip from clicking at its ends. A looping one is left alone, since
    // the dip would be heard at every repeat. The buffer's own Loops() decides this, not the row's
    // flag.
    if (!mix.Loops()) mix.FadeEdges(0.001, 0.02);
    return WavFile{SampleRate, mix.ToPcm16()};
}

}  // namespace sfx
