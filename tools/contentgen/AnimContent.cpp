/*
 * Turns hand-written pose tables into the animation clips, state controllers and picture libraries
 * that are put in a ContentCatalog. HeroSpecs, EnemySpecs and BossSpecs describe clips as ClipSpec
 * values, and ClipJson expands each one against a RigPlan into curves addressed by part path.
 * HeroClips, EnemyClips and BossClips sort the same specs into lists by path prefix, and
 * AddAnimations builds the controllers from the first entry of those lists. The order of the specs
 * therefore decides which clip a state plays by default. Gun clips need no rig plan and are built
 * directly as JSON.
 */
#include "AnimContent.h"

#include <cmath>

#include <map>
#include <optional>
#include <utility>

namespace content {
namespace {

// Bones every character clip poses, so that a state never inherits a limb from the one before.
const std::vector<std::string>& PosedBones() {
    // The pelvis is missing here because it moves by position instead of rotation; ClipJson gives
    // it a curve of its own. A bone named in a pose but not in this list would get no curve at
    // all.
    static const std::vector<std::string> bones = {"torso",     "head",      "upperArmL", "lowerArmL", "upperArmR",
                                                   "lowerArmR", "upperLegL", "lowerLegL", "upperLegR", "lowerLegR"};
    return bones;
}

// A pose: bone rotations in degrees from the rest pose (standing, arms hanging; counter-clockwise
// is positive, so +90 lifts an arm straight forward), and how far the hips sink.
struct Pose {
    // A bone left out of the map counts as 0 degrees, its rest rotation, not as "unchanged since
    // the last frame".
    std::map<std::string, double> rot;
    // A positive value lowers the pelvis, since ClipJson subtracts it from the joint's height.
    double hipDrop = 0;
};
// One key time of a clip with the whole body's pose. Frames are written out in the order given and
// are not sorted, so they must be listed by rising time.
struct Frame {
    double t;
    Pose pose;
};
// Turns a part on or off at one moment. It becomes a curve with a single key.
struct Switch {
    std::string part;
    double t;
    bool on;
};
// Colour keys for one part. The colour is stored as ready JSON and is written as it stands, while
// the key times are rounded.
struct Tint {
    std::string part;
    std::vector<std::pair<double, Json>> keys;
};
// The tables below fill this by position, so moving a field changes the meaning of every entry.
// That is also why a clip with events but no switches or tints has to write two empty braces
// before them.
struct ClipSpec {
    std::string file;     // resource path
    std::string name;     // the override slot it fills in the base controller, or its own name
    // Nothing compares this with the frames; the tables keep it equal to the time of the last
    // frame, so a change to one needs the same change to the other.
    double length = 1;
    std::vector<Frame> frames;
    std::vector<Switch> switches;
    std::vector<Tint> tints;
    std::vector<std::pair<double, std::string>> events;
};

// Writes the hip curve first, then one rotation curve for each posed bone, then switches, tints
// and events. Each body curve gets a key at each frame, even where the value does not change.
Json ClipJson(const RigPlan& plan, const ClipSpec& c) {
    Json curves = Json::array();
    const RigPart& pelvis = plan.Part("pelvis");
    // The hip keys are positions, not offsets: the pelvis joint's own place less the drop. With
    // Crouch(0.4) the drop is 0.04, so the key's height is jointY - 0.04.
    Json hip = Json::array();
    for (const Frame& f : c.frames)
        hip.push_back({{"t", Round(f.t)}, {"v", Pt(pelvis.jointX, pelvis.jointY - f.pose.hipDrop)}});
    curves.push_back({{"path", plan.PathOf("pelvis")}, {"property", "position"}, {"keys", hip}});
    for (const std::string& bone : PosedBones()) {
        Json keys = Json::array();
        for (const Frame& f : c.frames) {
            // An unmentioned bone is written as an explicit 0. In Hero_lose_0 the left upper arm
            // goes from Aiming's 78 to 0 at 0.4 simply because the second pose does not name it.
            auto it = f.pose.rot.find(bone);
            keys.push_back({{"t", Round(f.t)}, {"v", Round(it == f.pose.rot.end() ? 0.0 : it->second)}});
        }
        curves.push_back({{"path", plan.PathOf(bone)}, {"property", "rotation"}, {"keys", keys}});
    }
    for (const Switch& s : c.switches) {
        // The dead face is addressed as a child of the head, with its path put together here; any
        // other part is looked up in the plan.
        std::string path = s.part == DeadFacePart ? plan.PathOf("head") + "/" + DeadFacePart : plan.PathOf(s.part);
        curves.push_back({{"path", path}, {"property", "active"}, {"keys", Json::array({{{"t", Round(s.t)}, {"v", s.on}}})}});
    }
    for (const Tint& tint : c.tints) {
        Json keys = Json::array();
        for (const auto& [t, v] : tint.keys) keys.push_back({{"t", Round(t)}, {"v", v}});
        curves.push_back({{"path", plan.PathOf(tint.part)}, {"property", "color"}, {"keys", keys}});
    }
    Json clip = {{"name", c.name}, {"length", Round(c.length)}, {"curves", curves}};
    // A clip without events has no "events" key at all. Events store their moment under "time",
    // whereas curve keys use "t".
    if (!c.events.empty()) {
        Json events = Json::array();
        for (const auto& [t, fn] : c.events) events.push_back({{"time", Round(t)}, {"function", fn}});
        clip["events"] = events;
    }
    return clip;
}

// --- Poses shared by the clips ---------------------------------------------------------------

Pose Standing() { return {}; }
// The gun arm (the near one, R) straight ahead and the other hand forward on the gun: where the
// aiming hands take over from the entrance.
Pose Aiming() { return {{{"upperArmR", 90}, {"upperArmL", 78}, {"lowerArmL", 24}}}; }
// Works on its own copy of the base, so a shared pose can be varied freely. Changes replace angles
// and do not add to them: With(Crouch(0.4), torso -20) gives -20, not -22.4, and keeps the drop of
// 0.04. A negative hipDrop means "keep the base's", while 0 puts the hips back at rest height.
Pose With(Pose base, std::map<std::string, double> changes, double hipDrop = -1) {
    for (auto& [bone, v] : changes) base.rot[bone] = v;
    if (hipDrop >= 0) base.hipDrop = hipDrop;
    return base;
}
// Scales one full crouch linearly. Crouch(0.5) gives thighs at 17.5 and 15, shins at -30 and
// -27.5, the torso at -3 and a hip drop of 0.05. Head and arms stay at rest unless the caller adds
// them through With.
Pose Crouch(double depth) {
    return {{{"upperLegL", 35 * depth}, {"lowerLegL", -60 * depth}, {"upperLegR", 30 * depth}, {"lowerLegR", -55 * depth},
             {"torso", -6 * depth}},
            0.1 * depth};
}

// The colour keys that leave a part untinted; the flash clips begin and end on them.
const Json White = Json::array({1, 1, 1, 1});
// Red and alpha stay full while green and blue fall to 0.45, which gives the red blink.
const Json Flash = Json::array({1, 0.45, 0.45, 1});

// Within a group the first clip is the controller's default, so new variants belong after it. The
// name need not match the path: Hero_idle_0 is named "Enemy_idle" and Hero_normal_0
// "Enemy_normal". As the names serve as override keys, changing them to match would change the
// slot they fill.
std::vector<ClipSpec> HeroSpecs() {
    std::vector<ClipSpec> s;
    // Entrances: the gun comes up from the hip into the aim; the reload sound plays on the way.
    s.push_back({"Anim/Hero/Hero_begin_0", "Hero_begin", 1.0,
                 {{0, Standing()},
                  {0.3, With(Standing(), {{"upperArmR", 45}, {"lowerArmR", 60}, {"torso", -4}})},
                  {0.6, With(Standing(), {{"upperArmR", 100}, {"lowerArmR", 10}, {"upperArmL", 55}, {"lowerArmL", 50}})},
                  {1.0, Aiming()}},
                 {}, {}, {{0.45, "PlayGunLoad"}}});
    // Rises out of a crouch: the hip drop goes 0.1, 0.08, 0.02 and then 0. Like the first entrance
    // it ends exactly in Aiming, so either one can hand over to the aiming hands.
    s.push_back({"Anim/Hero/Hero_begin_1", "Hero_begin_1", 1.0,
                 {{0, Crouch(1)},
                  {0.35, With(Crouch(0.8), {{"upperArmR", 20}, {"lowerArmR", 90}, {"head", -10}})},
                  {0.7, With(Crouch(0.2), {{"upperArmR", 85}, {"lowerArmR", 20}, {"upperArmL", 60}, {"lowerArmL", 40}})},
                  {1.0, Aiming()}},
                 {}, {}, {{0.5, "PlayGunLoad"}}});
    // Idles of the menu: breathing, gun lowered or resting on the shoulder.
    s.push_back({"Anim/Hero/Hero_idle_0", "Enemy_idle", 2.0,
                 {{0, With(Standing(), {{"upperArmR", 20}, {"lowerArmR", 25}})},
                  {1.0, With(Standing(), {{"upperArmR", 22}, {"lowerArmR", 28}, {"torso", 2}, {"head", -3}}, 0.01)},
                  {2.0, With(Standing(), {{"upperArmR", 20}, {"lowerArmR", 25}})}}});
    // The first and last poses are equal because the Idle state loops; a difference would show as
    // a jump at each turn. The sink of 0.01 halfway is the breath.
    s.push_back({"Anim/Hero/Hero_idle_1", "Hero_idle_1", 2.4,
                 {{0, With(Standing(), {{"upperArmR", 150}, {"lowerArmR", -120}, {"upperArmL", -10}})},
                  {1.2, With(Standing(), {{"upperArmR", 152}, {"lowerArmR", -118}, {"upperArmL", -8}, {"head", 4}}, 0.01)},
                  {2.4, With(Standing(), {{"upperArmR", 150}, {"lowerArmR", -120}, {"upperArmL", -10}})}}});
    // Wins: arms up and a hop; a salute with the gun.
    s.push_back({"Anim/Hero/Hero_success_0", "Hero_success", 0.8,
                 {{0, Crouch(0.6)},
                  {0.25, With(Standing(), {{"upperArmR", 165}, {"upperArmL", 160}, {"head", 10}})},
                  {0.55, With(Crouch(0.3), {{"upperArmR", 150}, {"upperArmL", 150}, {"head", 5}})},
                  {0.8, Crouch(0.6)}}});
    // Kept as one value so that both ends of the salute match, since the success state loops.
    Pose salute = With(Standing(), {{"upperArmR", 175}, {"lowerArmR", -20}, {"upperArmL", 20}, {"head", 8}});
    s.push_back({"Anim/Hero/Hero_success_1", "Hero_success_1", 1.0,
                 {{0, salute},
                  {0.5, With(salute, {{"upperArmR", 165}, {"lowerArmR", 0}, {"upperArmL", 30}, {"head", 12}}, 0.03)},
                  {1.0, salute}}});
    // Losses: shoulders drop; the head shakes.
    s.push_back({"Anim/Hero/Hero_lose_0", "Hero_lose", 0.8,
                 {{0, Aiming()},
                  {0.4, With(Standing(), {{"upperArmR", 10}, {"torso", -10}, {"head", -15}}, 0.03)},
                  {0.8, With(Standing(), {{"upperArmR", 5}, {"torso", -14}, {"head", -25}}, 0.04)}}});
    // The fail state does not loop, so this clip may end in another pose than it began with. The
    // raised left arm is repeated in each later frame, or it would fall back to 0.
    s.push_back({"Anim/Hero/Hero_lose_1", "Hero_lose_1", 1.0,
                 {{0, Aiming()},
                  {0.3, With(Standing(), {{"upperArmR", 15}, {"upperArmL", 150}, {"lowerArmL", 90}, {"head", -10}})},
                  {0.6, With(Standing(), {{"upperArmR", 15}, {"upperArmL", 150}, {"lowerArmL", 90}, {"head", 10}})},
                  {1.0, With(Standing(), {{"upperArmR", 10}, {"upperArmL", 150}, {"lowerArmL", 90}, {"head", -12}})}}});
    // The gatling is held low at the hip; the rocket goes up onto the shoulder.
    s.push_back({"Anim/Hero/Hero_gatling_0", "Hero_gatling", 0.8,
                 {{0, Standing()},
                  {0.4, With(Crouch(0.3), {{"upperArmR", 50}, {"lowerArmR", 30}, {"upperArmL", 40}, {"lowerArmL", 50}})},
                  {0.8, With(Crouch(0.2), {{"upperArmR", 65}, {"lowerArmR", 25}, {"upperArmL", 55}, {"lowerArmL", 45}})}}});
    // Starts from Aiming, the pose both entrances end in, whereas the gatling raise starts from
    // Standing.
    s.push_back({"Anim/Hero/Hero_rocket_0", "Hero_rocket", 0.8,
                 {{0, Aiming()},
                  {0.4, With(Standing(), {{"upperArmR", 160}, {"lowerArmR", -40}, {"upperArmL", 100}, {"lowerArmL", 20}})},
                  {0.8, With(Standing(), {{"upperArmR", 150}, {"lowerArmR", -60}, {"upperArmL", 95}, {"lowerArmL", 15}})}}});
    // Menu fidgets of the preview stage.
    s.push_back({"Anim/Hero/Hero_normal_0", "Enemy_normal", 1.6,
                 {{0, Standing()},
                  {0.5, With(Standing(), {{"head", 14}, {"upperArmL", 20}})},
                  {1.1, With(Standing(), {{"head", -12}, {"upperArmL", -15}})},
                  {1.6, Standing()}}});
    s.push_back({"Anim/Hero/Hero_normal_1", "Hero_normal_1", 1.6,
                 {{0, Standing()},
                  {0.6, With(Standing(), {{"upperArmR", 140}, {"lowerArmR", 100}, {"head", -8}})},
                  {1.0, With(Standing(), {{"upperArmR", 145}, {"lowerArmR", 110}, {"head", -10}})},
                  {1.6, Standing()}}});
    // The hit flash of the boss's attack: the body blinks red until released.
    s.push_back({"Anim/Hero/Hero_shanshuo", "Hero_shanshuo", 0.2,
                 {{0, With(Standing(), {{"torso", -8}, {"head", -12}, {"upperArmR", 30}})},
                  {0.2, With(Standing(), {{"torso", -8}, {"head", -12}, {"upperArmR", 30}})}},
                 {},
                 {{"torso", {{0, White}, {0.1, Flash}, {0.2, White}}}, {"head", {{0, White}, {0.1, Flash}, {0.2, White}}}}});
    // Begins in the flinch that Hero_shanshuo holds and returns to Aiming. The single white keys
    // put torso and head back to their plain colour even if the blink is left halfway, when they
    // are still tinted.
    s.push_back({"Anim/Hero/Hero_overshanshuo", "Hero_overshanshuo", 0.3,
                 {{0, With(Standing(), {{"torso", -8}, {"head", -12}, {"upperArmR", 30}})}, {0.3, Aiming()}},
                 {},
                 {{"torso", {{0, White}}}, {"head", {{0, White}}}}});
    return s;
}

// The order within each group matters here as it does for the hero: the controllers for enemies
// and the boss take the first clip of a group.
std::vector<ClipSpec> EnemySpecs() {
    std::vector<ClipSpec> s;
    // Shared by the first idle and both fidgets as their opening and closing pose, so going
    // between them does not make the body jump.
    Pose menace = With(Standing(), {{"upperArmR", 25}, {"lowerArmR", 40}, {"upperArmL", -8}});
    s.push_back({"Anim/Enemy/Enemy_idle_0", "Enemy_idle", 2.0,
                 {{0, menace}, {1.0, With(menace, {{"torso", 2}, {"head", -4}}, 0.01)}, {2.0, menace}}});
    // The looped idle changes just the head and the hips around this pose; With carries the
    // crossed arms over from it.
    Pose armsCrossed = With(Standing(), {{"upperArmR", 40}, {"lowerArmR", 95}, {"upperArmL", 35}, {"lowerArmL", 100}});
    s.push_back({"Anim/Enemy/Enemy_idle_1", "Enemy_idle_1", 2.4,
                 {{0, armsCrossed}, {1.2, With(armsCrossed, {{"head", 5}}, 0.01)}, {2.4, armsCrossed}}});
    s.push_back({"Anim/Enemy/Enemy_normal_0", "Enemy_normal", 1.6,
                 {{0, menace},
                  {0.5, With(menace, {{"head", 16}})},
                  {1.1, With(menace, {{"head", -14}})},
                  {1.6, menace}}});
    s.push_back({"Anim/Enemy/Enemy_normal_1", "Enemy_normal_1", 1.6,
                 {{0, menace},
                  {0.5, With(Standing(), {{"upperArmR", 150}, {"lowerArmR", 110}, {"head", -6}})},
                  {1.1, With(Standing(), {{"upperArmR", 155}, {"lowerArmR", 100}, {"head", -8}})},
                  {1.6, menace}}});
    // Held for the whole clip with a slight sway of torso and head. The Passive state loops, so
    // the clip closes on this same pose.
    Pose handsUp = With(Standing(), {{"upperArmR", 165}, {"lowerArmR", 20}, {"upperArmL", 160}, {"lowerArmL", 25}});
    s.push_back({"Anim/Enemy/Enemy_passive_0", "Enemy_passive", 0.4,
                 {{0, handsUp}, {0.2, With(handsUp, {{"torso", 3}, {"head", 6}})}, {0.4, handsUp}}});
    // Takes its bent legs and a hip drop of 0.05 from Crouch(0.5). The clip then moves the head
    // alone, from -15 to -10 and back, as a quick tremble.
    Pose cower = With(Crouch(0.5), {{"upperArmR", 120}, {"lowerArmR", 60}, {"upperArmL", 115}, {"lowerArmL", 65}, {"head", -15}});
    s.push_back({"Anim/Enemy/Enemy_passive_1", "Enemy_passive_1", 0.4,
                 {{0, cower}, {0.2, With(cower, {{"head", -10}})}, {0.4, cower}}});
    // Has no hip drop, so going from Crouch(0.5) to this pose lifts the hips by 0.05 and makes the
    // hop.
    Pose cheer = With(Standing(), {{"upperArmR", 170}, {"upperArmL", 165}, {"head", 10}});
    s.push_back({"Anim/Enemy/Enemy_victory_0", "Enemy_victory", 0.7,
                 {{0, Crouch(0.5)}, {0.3, cheer}, {0.7, Crouch(0.5)}}});
    s.push_back({"Anim/Enemy/Enemy_victory_1", "Enemy_victory_1", 0.8,
                 {{0, With(Standing(), {{"upperArmR", 150}, {"lowerArmR", 40}})},
                  {0.4, With(Standing(), {{"upperArmR", 175}, {"lowerArmR", -10}, {"head", 12}})},
                  {0.8, With(Standing(), {{"upperArmR", 150}, {"lowerArmR", 40}})}}});
    // Deaths: the blow throws the body back before the ragdoll takes over; the face goes slack.
    s.push_back({"Anim/Enemy/Enemy_dead_0", "Enemy_dead", 0.3,
                 {{0, Standing()},
                  {0.3, With(Standing(), {{"torso", 25}, {"head", 30}, {"upperArmR", -40}, {"upperArmL", 60}, {"lowerLegR", -20}})}},
                 {{DeadFacePart, 0, true}}});
    // Pitches forward (torso -20) where the first death leans back (torso 25). The dead face comes
    // on at time 0, before the body has moved.
    s.push_back({"Anim/Enemy/Enemy_dead_1", "Enemy_dead_1", 0.3,
                 {{0, Standing()},
                  {0.3, With(Crouch(0.4), {{"torso", -20}, {"head", -25}, {"upperArmR", 120}, {"upperArmL", 140}})}},
                 {{DeadFacePart, 0, true}}});
    // Both fall clips begin and end on matching poses because the falldown state loops for as long
    // as it is played.
    Pose flail = With(Standing(), {{"upperArmR", 140}, {"lowerArmR", 40}, {"upperArmL", 120}, {"lowerArmL", 50}, {"upperLegL", 20}});
    s.push_back({"Anim/Enemy/Enemy_falldown_0", "Enemy_falldown", 0.5,
                 {{0, flail},
                  {0.25, With(flail, {{"upperArmR", 100}, {"upperArmL", 160}, {"upperLegL", -10}, {"upperLegR", 20}})},
                  {0.5, flail}}});
    // Keeps the limbs of the flail still and swings the head between 15 and -15.
    s.push_back({"Anim/Enemy/Enemy_falldown_1", "Enemy_falldown_1", 0.5,
                 {{0, With(flail, {{"head", 15}})}, {0.25, With(flail, {{"head", -15}})}, {0.5, With(flail, {{"head", 15}})}}});
    return s;
}

// The boss: a heavy stride for its patrol and a wind-up and blow for its attack. Walks and attacks
// loop, so a stride or a blow that runs on ends where it began.
std::vector<ClipSpec> BossSpecs() {
    std::vector<ClipSpec> s;
    // The boss's resting stance. Both attacks start and end on it, and the strides are built over
    // it, so walking and attacking share the right arm's hold.
    Pose guard = With(Standing(), {{"upperArmR", 35}, {"lowerArmR", 70}, {"upperArmL", 20}, {"lowerArmL", 60}});
    // One moment of a step. The sign of swing tells which thigh is forward, both shins bend by 0.6
    // of its size, and the left arm swings against the left leg. stride(25, -4) gives thighs 25
    // and -25, shins -15, left upper arm 20 - 12.5 = 7.5 and hips sunk by 0.03.
    auto stride = [&](double swing, double lean) {
        return With(guard, {{"upperLegL", swing}, {"lowerLegL", -std::abs(swing) * 0.6}, {"upperLegR", -swing},
                            {"lowerLegR", -std::abs(swing) * 0.6}, {"upperArmL", 20 - swing * 0.5}, {"torso", lean}},
                    0.03);
    };
    // A full cycle: left leg forward, legs passing, right leg forward, passing again, and back to
    // the opening stride so that the loop closes.
    s.push_back({"Anim/Enemy/Boss_walk_0", "Boss_walk", 0.8,
                 {{0, stride(25, -4)}, {0.2, stride(0, -4)}, {0.4, stride(-25, -4)}, {0.6, stride(0, -4)}, {0.8, stride(25, -4)}}});
    // A slower, shorter step. The body leans back by 3 to 5 degrees, most when the legs pass,
    // instead of holding a steady forward lean.
    s.push_back({"Anim/Enemy/Boss_walk_1", "Boss_walk_1", 1.0,
                 {{0, stride(18, 3)}, {0.25, stride(0, 5)}, {0.5, stride(-18, 3)}, {0.75, stride(0, 5)}, {1.0, stride(18, 3)}}});
    // The torso leans back by 8 here and forward by 12 in the blow.
    Pose windUp = With(Crouch(0.4), {{"upperArmR", 150}, {"lowerArmR", 80}, {"upperArmL", 60}, {"torso", 8}, {"head", 6}});
    Pose blow = With(Crouch(0.2), {{"upperArmR", 80}, {"lowerArmR", 0}, {"upperArmL", -10}, {"torso", -12}, {"head", -8}});
    // The arm takes 0.25 to rise but only 0.15 to come down from 150 to 80, which gives the blow
    // its weight.
    s.push_back({"Anim/Enemy/Boss_attack_0", "Boss_attack", 0.6, {{0, guard}, {0.25, windUp}, {0.4, blow}, {0.6, guard}}});
    Pose roar = With(Standing(), {{"upperArmR", 160}, {"lowerArmR", 30}, {"upperArmL", 155}, {"lowerArmL", 35}, {"head", 18}});
    s.push_back({"Anim/Enemy/Boss_attack_1", "Boss_attack_1", 0.8,
                 {{0, guard}, {0.3, roar}, {0.5, With(roar, {{"torso", 6}}, 0.04)}, {0.8, guard}}});
    return s;
}

// Keeps the order of the specs, so the first match is the default clip. Matching is by prefix
// alone: "Anim/Hero/Hero_idle" picks up both _0 and _1, and a new clip whose path starts the same
// way joins the list unasked. No match gives an empty list, yet AddAnimations reads entry 0
// without checking, so each group used there needs at least one clip.
std::vector<std::string> FilesNamed(const std::vector<ClipSpec>& specs, const std::string& prefix) {
    std::vector<std::string> out;
    for (const ClipSpec& c : specs)
        if (c.file.starts_with(prefix)) out.push_back(c.file);
    return out;
}

// Writes "loop" only when it is true; a state played once has no such key.
Json State(const std::string& name, const std::string& clip, bool loop = false) {
    Json s = {{"name", name}, {"clip", clip}};
    if (loop) s["loop"] = true;
    return s;
}

Json Bool(const std::string& name) { return {{"name", name}, {"type", "bool"}}; }

// Gun clips move one child, "Sprite", by position and rotation, so the same clips and controller
// fit any gun that has a child of that name.
void AddGunAnimations(ContentCatalog& out) {
    // Makes the position key and the rotation key for one moment together, so the two curves
    // cannot drift apart in time.
    auto sprite = [](double t, double x, double rot) {
        return std::pair{Json{{"t", Round(t)}, {"v", Pt(x, 0)}}, Json{{"t", Round(t)}, {"v", Round(rot)}}};
    };
    // Splits the pairs into the two separate curves that the clip format wants.
    auto clip = [&](const std::string& name, double length, std::vector<std::pair<Json, Json>> keys) {
        Json pos = Json::array(), rot = Json::array();
        for (auto& [p, r] : keys) pos.push_back(p), rot.push_back(r);
        return Json{{"name", name},
                    {"length", Round(length)},
                    {"curves", Json::array({{{"path", "Sprite"}, {"property", "position"}, {"keys", pos}},
                                            {{"path", "Sprite"}, {"property", "rotation"}, {"keys", rot}}})}};
    };
    // A single key at zero puts the sprite at its resting place and angle.
    out.Add("Anim/Gun/Gun_idle", clip("Gun_idle", 1, {sprite(0, 0, 0)}), "A held gun at rest.");
    // The kick peaks after 0.04, 0.08 back and 8 degrees up, and takes the remaining 0.11 to
    // settle.
    out.Add("Anim/Gun/Gun_fire", clip("Gun_fire", 0.15, {sprite(0, 0, 0), sprite(0.04, -0.08, 8), sprite(0.15, 0, 0)}),
            "The kick of a shot: back and up, and home again.");
    out.Add("Anim/Gun/Gun_reload",
            clip("Gun_reload", 0.5, {sprite(0, 0, 0), sprite(0.15, -0.03, 35), sprite(0.35, -0.03, 30), sprite(0.5, 0, 0)}),
            "The gun tips up to be loaded.");
    // Fire and reload return to idle without any condition. No transition leads into them, so the
    // controller data describes just the way back.
    out.Add(GunController,
            {{"entry", "idle"},
             {"states", Json::array({State("idle", "Anim/Gun/Gun_idle", true), State("fire", "Anim/Gun/Gun_fire"),
                                     State("reload", "Anim/Gun/Gun_reload")})},
             {"transitions", Json::array({{{"from", "fire"}, {"to", "idle"}, {"exitTime", 1}},
                                          {{"from", "reload"}, {"to", "idle"}, {"exitTime", 1}}})}},
            "Every gun: at rest, the shot's kick and the reload.");
}

} // namespace

// The extra "Guns/" folder in the gun's path keeps a gun and a character of the same name from
// sharing one library.
std::string CharacterLibraryPath(const std::string& characterName) { return "Anim/Library/" + characterName; }
std::string GunLibraryPath(const std::string& gunPrefab) { return "Anim/Library/Guns/" + gunPrefab; }

// The lists are passed by position, so their order has to follow the members of HeroClipLists. The
// two hit flash clips match none of these prefixes; the controller names them by path instead.
HeroClipLists HeroClips() {
    auto s = HeroSpecs();
    return {FilesNamed(s, "Anim/Hero/Hero_idle"),    FilesNamed(s, "Anim/Hero/Hero_begin"),
            FilesNamed(s, "Anim/Hero/Hero_success"), FilesNamed(s, "Anim/Hero/Hero_lose"),
            FilesNamed(s, "Anim/Hero/Hero_gatling"), FilesNamed(s, "Anim/Hero/Hero_rocket"),
            FilesNamed(s, "Anim/Hero/Hero_normal")};
}

// Also positional, and in another order than the hero's: passive comes first here.
EnemyClipLists EnemyClips() {
    auto s = EnemySpecs();
    return {FilesNamed(s, "Anim/Enemy/Enemy_passive"), FilesNamed(s, "Anim/Enemy/Enemy_normal"),
            FilesNamed(s, "Anim/Enemy/Enemy_idle"),    FilesNamed(s, "Anim/Enemy/Enemy_victory"),
            FilesNamed(s, "Anim/Enemy/Enemy_dead"),    FilesNamed(s, "Anim/Enemy/Enemy_falldown")};
}

// Holds just attack and walk, because the boss controller borrows its idle and death from the
// enemy clips.
BossClipLists BossClips() {
    auto s = BossSpecs();
    return {FilesNamed(s, "Anim/Enemy/Boss_attack"), FilesNamed(s, "Anim/Enemy/Boss_walk")};
}

// One plan supplies the part paths for hero, enemy and boss clips alike, so the clips fit rigs
// whose parts sit at those same paths. The second variants are added too, though no controller
// refers to them directly.
void AddAnimations(ContentCatalog& out, const RigPlan& plan) {
    for (const ClipSpec& c : HeroSpecs()) out.Add(c.file, ClipJson(plan, c));
    for (const ClipSpec& c : EnemySpecs()) out.Add(c.file, ClipJson(plan, c));
    for (const ClipSpec& c : BossSpecs()) out.Add(c.file, ClipJson(plan, c));

    // The hero's base controller plays the first clip of each list; the hero fills the slots from
    // its lists when it starts (the override keys are these clips' names).
    HeroClipLists h = HeroClips();
    // The move to Idle carries exitTime 1 besides its condition, while the move to rocket has its
    // condition alone.
    out.Add(HeroController,
            {{"parameters", Json::array({Bool("Idle"), Bool("gatling"), Bool("rocket"), Bool("normal")})},
             {"entry", "begin"},
             {"states", Json::array({State("begin", h.begin[0]), State("Idle", h.idle[0], true),
                                     State("success", h.success[0], true), State("fail", h.fail[0]),
                                     State("rocket", h.rocket[0]), State("gatling", h.gatlin[0]),
                                     State("shanshuo", "Anim/Hero/Hero_shanshuo", true),
                                     State("overshanshuo", "Anim/Hero/Hero_overshanshuo"),
                                     State("normal", h.normal[0], true)})},
             // On the menu the entrance runs into the idle; with the rocket in hand it runs into the
             // shouldering of the launcher. The other states are played by name.
             {"transitions", Json::array({{{"from", "begin"}, {"to", "Idle"}, {"conditions", Json::array({{{"parameter", "Idle"}}})},
                                           {"exitTime", 1}},
                                          {{"from", "begin"}, {"to", "rocket"},
                                           {"conditions", Json::array({{{"parameter", "rocket"}}})}}})}},
            "The hero: entrance, menu idle and fidget, win, loss, the rocket and gatling raises and the hit flash.");

    EnemyClipLists e = EnemyClips();
    // "Dead" and "Enemy_dead" are two state names for the same clip, so either name plays the
    // first death. The fidget does not loop here, unlike the hero's.
    out.Add(EnemyController,
            {{"entry", "Idle"},
             {"states", Json::array({State("Idle", e.idle[0], true), State("falldown", e.falldown[0], true),
                                     State("Dead", e.dead[0]), State("Enemy_dead", e.dead[0]), State("normal", e.normal[0]),
                                     State("victory", e.victory[0], true), State("Passive", e.passive[0], true)})}},
            "Enemies and hostages: every state is played by name from the character's state.");
    BossClipLists b = BossClips();
    // Idle and both death states use the enemies' first clips, so changing Enemy_idle_0 or
    // Enemy_dead_0 changes the boss as well.
    out.Add(BossController,
            {{"parameters", Json::array({{{"name", "ToIdle"}, {"type", "trigger"}}, {{"name", "ToWalk"}, {"type", "trigger"}}})},
             {"entry", "Idle"},
             {"states", Json::array({State("Idle", e.idle[0], true), State("Walk", b.walk[0], true),
                                     State("Attack", b.attack[0], true), State("Dead", e.dead[0]),
                                     State("Enemy_dead", e.dead[0])})}},
            "The chapter boss: every state is played by name from the boss's state; its walk and attack slots are\n"
            "filled from the boss's clip lists at its first idle.");
    AddGunAnimations(out);
}

void AddCharacterLibrary(ContentCatalog& out, const RigPlan& plan, const std::string& characterName) {
    // Starts as an explicit object, so that the value would be an empty object and not null if
    // there were nothing to add.
    Json categories = Json::object();
    const std::string folder = "Characters/" + characterName + "/";
    // Category names are the plan's part names, and the picture path follows from them: for
    // "Tobin" the head in skin 00 is "Characters/Tobin/head_00". Renaming a part therefore means
    // renaming its pictures.
    for (const RigPart& p : plan.Parts())
        categories[p.name] = {{"00", folder + p.name + "_00"}, {"01", folder + p.name + "_01"}};
    // Added by hand because its pictures are named after the head, "head_dead_00" and
    // "head_dead_01", and not after the category.
    categories[DeadFacePart] = {{"00", folder + "head_dead_00"}, {"01", folder + "head_dead_01"}};
    out.Add(CharacterLibraryPath(characterName), {{"categories", categories}},
            "The pictures of " + characterName + " by part, in skins 00 and 01.");
}

// A gun is a single picture, so its library has one category, named after the prefab itself:
// "Gun_Sparrow" leads to "Guns/Gun_Sparrow_00" and "Guns/Gun_Sparrow_01".
void AddGunLibrary(ContentCatalog& out, const std::string& gunPrefab) {
    out.Add(GunLibraryPath(gunPrefab),
            {{"categories", {{gunPrefab, {{"00", "Guns/" + gunPrefab + "_00"}, {"01", "Guns/" + gunPrefab + "_01"}}}}}});
}

} // namespace content
