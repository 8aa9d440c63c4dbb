/*
 * Turns the gun table and the art manifest into templates for guns, bullets and effects.
 * AddWeapons is the entry: for each table row it finds the manifest's gun, adds its sprite library
 * and builds the gun with GunTemplate; then come the extra names for guns 14 and 15, the bullets,
 * the hit trigger and the effects. The class string in the manifest decides a gun's sounds, muzzle
 * flash and grenade parts. Templates are JSON values copied into one another, so a piece must be
 * complete before it goes into a larger one. "@name" refers to the object with that id in the same
 * template.
 */
#include "WeaponTemplates.h"

#include <cmath>
#include <stdexcept>

#include "AnimContent.h"
#include "CharacterTemplates.h"
#include "PropTemplates.h"

namespace content {
namespace {

// Searches in order, so the first entry with the id wins. The result refers into in.manifest and
// must not outlive the inputs.
const Json& ManifestGun(const ContentInputs& in, int id) {
    for (const Json& g : in.manifest.at("guns"))
        if (g.at("id").get<int>() == id) return g;
    // A table row without art stops the run here, instead of silently leaving out a gun the table
    // still lists.
    throw std::runtime_error("Art/manifest.json has no gun " + std::to_string(id));
}

// Both pointers must be non-null, since GunTemplate reads their first character. An empty string
// means the gun has no such sound.
struct Sounds {
    const char* fire;
    const char* reload;
};
// The match is exact. A class not listed here, a misspelled one included, gets the handgun's pair
// without an error.
Sounds SoundsOf(const std::string& gunClass) {
    if (gunClass == "shotgun") return {"Audio/ShotgunFire", "Audio/ShotgunReload"};
    if (gunClass == "rifle") return {"Audio/RifleFire", "Audio/RifleReload"};
    if (gunClass == "rocket") return {"Audio/RocketFire", "Audio/RocketReload"};
    if (gunClass == "gatlin") return {"Audio/GatlinFire", ""};
    if (gunClass == "grenade") return {"Audio/GrenadeBlast", ""};
    return {"Audio/HandGunFire", "Audio/HandGunReload"};
}

// Shows one still picture for 0.07 s: a single particle with no speed and no emission over time.
// With playOnAwake off it does not flash when the gun appears; the gun reaches it through
// "@flash".
Json MuzzleFlash() {
    return {{"name", "MuzzleFlash"},
            {"id", "flash"},
            {"components", Json::array({{{"type", "ParticleSystem"},
                                         {"playOnAwake", false},
                                         {"duration", 0.1},
                                         {"rateOverTime", 0},
                                         {"bursts", Json::array({{{"time", 0}, {"count", 1}}})},
                                         {"startLifetime", 0.07},
                                         {"startSpeed", 0},
                                         {"startSize", 0.45},
                                         {"endSizeScale", 1.3},
                                         {"direction", 0},
                                         {"coneAngle", 0},
                                         {"sprite", "Effects/MuzzleFlash"},
                                         {"sortingLayerName", "Foreground"}}})}};
}

// Collects the Gun component, the children and any extra components separately, then joins them
// into one template. The table row gives the name and picture paths; the manifest entry gives the
// class and the positions.
Json GunTemplate(const GunItem& row, const Json& art) {
    const std::string cls = art.at("class").get<std::string>();
    // Required, unlike the foregrip below: at() throws when it is absent. It must hold two
    // numbers, x then y.
    const Json& muzzle = art.at("muzzle");
    Sounds sounds = SoundsOf(cls);
    // Gains more fields on the way down and is copied into the component list when t is built. A
    // field set after that point would not reach the template.
    Json gun = {{"type", "Gun"}, {"_startPoint", "@muzzle"}, {"_sprite", "@sprite"}};
    Json children = Json::array();
    // The id sits on an outer object and the renderer on its child, so turning "@sprite" turns the
    // picture while the muzzle, a sibling, stays where it is. The picture's "_00" ending and the
    // resolver's label "00" go together.
    children.push_back(
        {{"name", "Sprite"},
         {"id", "sprite"},
         {"children", Json::array({{{"name", row.Prefab},
                                    {"components", Json::array({{{"type", "SpriteRenderer"},
                                                                 {"sprite", "Guns/" + row.Prefab + "_00"},
                                                                 {"sortingLayerName", "Middle"},
                                                                 {"sortingOrder", 16}},
                                                                {{"type", "SpriteResolver"}, {"label", "00"}}})}}})}});
    Json muzzleObject = {{"name", "Muzzle"}, {"id", "muzzle"}, {"position", Pt(muzzle[0].get<double>(), muzzle[1].get<double>())}};
    // The flash and the reference to it are added in the same branch, so a grenade has neither and
    // "@flash" never lacks its object.
    if (cls != "grenade") {
        muzzleObject["children"] = Json::array({MuzzleFlash()});
        gun["FireEffect"] = "@flash";
    }
    children.push_back(muzzleObject);
    // Optional in the manifest. Without it the gun has neither the R_hand child nor the field that
    // points to it.
    if (art.contains("foregrip")) {
        const Json& grip = art.at("foregrip");
        children.push_back({{"name", "R_hand"}, {"id", "rhand"}, {"position", Pt(grip[0].get<double>(), grip[1].get<double>())}});
        gun["R_hand"] = "@rhand";
    }
    Json extra = Json::array();
    if (cls == "grenade") {
        // The Gun and the Grenade component each hold their own reference to the same sprite
        // object, so renaming its id means changing both.
        gun["RotateSprite"] = "@sprite";
        // The thrown grenade blows up where its flight ends.
        extra.push_back(GrenadeComponent("@sprite"));
        // Has to be added before t copies the children. The zone's radius here is the thrown
        // grenade's 2.8, not the box's 3.
        children.push_back(BlastZone(GrenadeBlastRadius));
    }
    if (*sounds.fire) gun["FireSound"] = sounds.fire;
    // Tests for an empty string, not for null. The gatlin and the grenade stop here and get no
    // ReloadSound field at all.
    if (*sounds.reload) gun["ReloadSound"] = sounds.reload;
    Json t = {{"name", row.Prefab},
              {"components", Json::array({gun,
                                          {{"type", "Animator"}, {"controller", GunController}},
                                          {{"type", "SpriteLibrary"}, {"spriteLibraryAsset", GunLibraryPath(row.Prefab)}},
                                          {{"type", "AudioSource"}, {"playOnAwake", false}}})},
              {"children", children}};
    // Appended to the finished template, so the Grenade component comes after the gun, animator,
    // library and audio source.
    for (const Json& c : extra) t["components"].push_back(c);
    return t;
}

// --- Bullets ---------------------------------------------------------------------------------

Json BulletBody(double radius) {
    // With no gravity the shot flies straight, and with fixed rotation a glancing contact cannot
    // spin it. The ShotgunShell body repeats these settings, so a change here usually belongs
    // there too.
    return Json::array({{{"type", "Rigidbody2D"}, {"gravityScale", 0}, {"fixedRotation", true}, {"bullet", true}},
                        {{"type", "CircleCollider2D"}, {"radius", radius}, {"friction", 0}, {"bounciness", 0}}});
}

Json Trail(double width, const char* start, const char* end, double time) {
    // Tapers from width to nothing. The last two digits of a colour are its opacity; the end
    // colours passed in this file finish in 00, so the tail also fades out fully.
    return {{"type", "TrailRenderer"},
            {"time", time},
            {"minVertexDistance", 0.05},
            {"startWidth", width},
            {"endWidth", 0},
            {"startColor", start},
            {"endColor", end},
            {"sortingLayerName", "Foreground"}};
}

Json BulletSprite(const std::string& picture) {
    return {{"name", "Sprite"},
            {"components",
             Json::array({{{"type", "SpriteRenderer"}, {"sprite", picture}, {"sortingLayerName", "Foreground"}, {"sortingOrder", 2}}})}};
}

// Filled by position, not by name, in the calls below: name, picture, radius, trail width, two
// colours, trail time. Swapping two numbers would still compile.
struct BulletLook {
    std::string name, picture;
    double radius, trailWidth;
    const char* trailStart;
    const char* trailEnd;
    double trailTime;
};

// Builds a bullet that is one circle with one picture and one trail. What sets the kinds apart
// comes in through bulletFields, for the Bullet component, and extraChildren, for objects those
// fields refer to by id.
Json SingleBullet(const BulletLook& look, Json bulletFields, Json extraChildren = Json::array()) {
    Json comps = BulletBody(look.radius);
    Json bullet = {{"type", "Bullet"}};
    for (auto& [k, v] : bulletFields.items()) bullet[k] = v;
    comps.push_back(bullet);
    comps.push_back(Trail(look.trailWidth, look.trailStart, look.trailEnd, look.trailTime));
    Json children = Json::array({BulletSprite(look.picture)});
    for (const Json& c : extraChildren) children.push_back(c);
    return {{"name", look.name}, {"layer", "Bullet"}, {"components", comps}, {"children", children}};
}

// A shotgun shell: one body for the whole spread; the pellets are fixtures of it set side by side
// across the line of fire, each with its own trail, so the shot sweeps a wide band and vanishes at
// its first solid contact.
Json ShotgunShell(const std::string& name, int pellets, double spacing) {
    // The only Rigidbody2D of the shell. The pellets carry colliders but no body of their own, so
    // they move as one; fixed rotation keeps the band square to the line of fire.
    Json comps = Json::array({{{"type", "Rigidbody2D"}, {"gravityScale", 0}, {"fixedRotation", true}, {"bullet", true}},
                              {{"type", "Bullet"}}});
    Json children = Json::array();
    for (int i = 0; i < pellets; ++i) {
        // Centres the row on the line of fire. Five pellets 0.22 apart lie at -0.44, -0.22, 0,
        // 0.22 and 0.44. Dividing by 2.0 matters for an even count: four pellets need a middle of
        // 1.5, where integer division would give 1 and shift the row to one side.
        double across = (i - (pellets - 1) / 2.0) * spacing;
        // The absolute value makes both sides trail: a pellet at 0.44 or at -0.44 sits 0.264
        // behind the middle one. Without it, the pellets on one side would run ahead.
        double back = -std::fabs(across) * 0.6; // an arrowhead: the middle pellet leads
        children.push_back(
            {{"name", "Pellet" + std::to_string(i)},
             {"position", Pt(back, across)},
             {"components",
              Json::array({{{"type", "CircleCollider2D"}, {"radius", 0.07}, {"friction", 0}, {"bounciness", 0}},
                           Trail(0.08, "#FFE08AC0", "#FF904000", 0.08),
                           {{"type", "SpriteRenderer"}, {"sprite", "Bullets/shotgun"}, {"sortingLayerName", "Foreground"}, {"sortingOrder", 2}}})}});
    }
    return {{"name", name}, {"layer", "Bullet"}, {"components", comps}, {"children", children}};
}

// --- Effects (pooled: each plays when it is lent) ----------------------------------------------

Json Particles(Json fields) {
    // Defaults for a one-shot effect: no loop, no steady emission, and particles that stay in the
    // world when their source moves.
    Json p = {{"type", "ParticleSystem"}, {"looping", false}, {"rateOverTime", 0}, {"simulationSpace", "World"},
              {"sortingLayerName", "Foreground"}};
    // Written over the defaults, so an effect can undo them. Blood_Flowing and Aciding both
    // replace the zero rateOverTime and the World space.
    for (auto& [k, v] : fields.items()) p[k] = v;
    return p;
}

// One burst at time 0, so all count particles appear together when the effect starts.
Json Burst(int count) { return Json::array({{{"time", 0}, {"count", count}}}); }

// The particle system is the first component and those in extra follow it. Only the wall sparks
// use extra.
Json Effect(const std::string& name, Json particleFields, Json extra = Json::array()) {
    Json comps = Json::array({Particles(std::move(particleFields))});
    for (const Json& c : extra) comps.push_back(c);
    return {{"name", name}, {"components", comps}};
}

void AddEffects(ContentCatalog& out) {
    out.Add(BloodHitPrefab,
            Effect("Blood_Hit", {{"duration", 0.2}, {"bursts", Burst(14)}, {"startLifetime", Json::array({0.35, 0.6})},
                                 {"startSpeed", Json::array({1.5, 4})}, {"startSize", Json::array({0.12, 0.22})},
                                 {"endSizeScale", 0.5}, {"gravityModifier", 0.8}, {"coneAngle", 60},
                                 {"startColor", "#D01818"}, {"endColor", "#80000000"}, {"sprite", "Effects/Blood_0"}}),
            "The spray of a bullet through a character.");
    out.Add(BloodShotgunPrefab,
            Effect("Blood_Shotgun", {{"duration", 0.2}, {"bursts", Burst(24)}, {"startLifetime", Json::array({0.35, 0.7})},
                                     {"startSpeed", Json::array({2, 5.5})}, {"startSize", Json::array({0.14, 0.26})},
                                     {"endSizeScale", 0.5}, {"gravityModifier", 0.8}, {"coneAngle", 90},
                                     {"startColor", "#D01818"}, {"endColor", "#80000000"}, {"sprite", "Effects/Blood_1"}}),
            "The spray of a shotgun hit.");
    // Has no burst: 10 particles a second for 2 seconds make about 20 in all. Local space lets the
    // drops follow the wound as the body moves.
    out.Add(BloodFlowingPrefab,
            Effect("Blood_Flowing", {{"duration", 2}, {"rateOverTime", 10}, {"startLifetime", Json::array({0.4, 0.7})},
                                     {"startSpeed", Json::array({0.3, 0.9})}, {"startSize", Json::array({0.08, 0.14})},
                                     {"gravityModifier", 0.6}, {"direction", -90}, {"coneAngle", 30},
                                     {"simulationSpace", "Local"}, {"startColor", "#B01010"}, {"endColor", "#60000000"},
                                     {"sprite", "Effects/Blood_2"}}),
            "Blood running from a wound for two seconds.");
    // The sparks leave at time 0 and last at most 0.25 s, so they are gone well before the
    // liveTime of 0.5. Keep that margin when lengthening their lifetime.
    out.Add("Prefabs/Effects/Shoot_Collide",
            Effect("Shoot_Collide", {{"duration", 0.1}, {"bursts", Burst(8)}, {"startLifetime", Json::array({0.12, 0.25})},
                                     {"startSpeed", Json::array({2, 5})}, {"startSize", Json::array({0.06, 0.12})},
                                     {"endSizeScale", 0.2}, {"coneAngle", 180}, {"startColor", "#FFF0A0"},
                                     {"endColor", "#FF802000"}},
                   Json::array({{{"type", "RecyleObjScript"}, {"liveTime", 0.5}}})),
            "The sparks where a bullet meets a wall.");
    out.Add("Prefabs/Effects/RocketBlast",
            Effect("RocketBlast", {{"duration", 0.2}, {"bursts", Burst(5)}, {"startLifetime", Json::array({0.3, 0.5})},
                                   {"startSpeed", Json::array({0.5, 1.5})}, {"startSize", Json::array({1.2, 1.9})},
                                   {"endSizeScale", 1.4}, {"coneAngle", 180}, {"radius", 0.3},
                                   {"startColor", "#FFFFFF"}, {"endColor", "#FFFFFF00"}, {"sprite", "Effects/Explosion"}}),
            "One blast of the rocket.");
    // Steady emission like the flowing blood, but upwards at 90 degrees: 16 a second for 2.5
    // seconds make about 40 bubbles, which move with the body.
    out.Add("Prefabs/Effects/Aciding",
            Effect("Aciding", {{"duration", 2.5}, {"rateOverTime", 16}, {"startLifetime", Json::array({0.5, 0.9})},
                               {"startSpeed", Json::array({0.4, 1.2})}, {"startSize", Json::array({0.12, 0.25})},
                               {"direction", 90}, {"coneAngle", 40}, {"radius", 0.3}, {"simulationSpace", "Local"},
                               {"startColor", "#A8F040"}, {"endColor", "#40A02000"}}),
            "Bubbles of a body dissolving in acid.");
}

} // namespace

void AddWeapons(ContentCatalog& out, const ContentInputs& in) {
    for (const GunItem& row : in.guns) {
        const Json& art = ManifestGun(in, row.Id);
        // The gun's SpriteLibrary component names this library through GunLibraryPath with the
        // same Prefab, so both calls must receive the same name.
        AddGunLibrary(out, row.Prefab);
        out.Add("Prefabs/Gun/" + row.Prefab, GunTemplate(row, art),
                "Gun " + std::to_string(row.Id) + " (" + art.at("class").get<std::string>() +
                    "): held at the grip, fires from the muzzle; made by tools/contentgen.");
    }
    // The temporary guns are loaded by their own paths.
    for (const GunItem& row : in.guns) {
        // Adds a second name for the gun, not a copy: the entry holds only the base template's
        // path and its own name, so changes to the gun's template carry over. Without a row 15 in
        // the table nothing is added and no error is raised; the same holds for row 14.
        if (row.Id == 15) out.Add("Prefabs/Gun/Gun_15", {{"template", "Prefabs/Gun/" + row.Prefab}, {"name", "Gun_15"}}, "The grenade in hand.");
        if (row.Id == 14)
            out.Add("Prefabs/Gun/Item_Gatling", {{"template", "Prefabs/Gun/" + row.Prefab}, {"name", "Item_Gatling"}}, "The gatling in hand.");
    }

    out.Add(HandGunBulletPrefab,
            SingleBullet({"Bullet", "Bullets/handGun", 0.08, 0.1, "#FFF4B0D0", "#FFB04000", 0.12}, Json::object()),
            "A handgun bullet: bounces off everything solid, passes through characters.");
    // A grenade without a picture to spin, with its own smaller blast zone of radius 1.6. It
    // starts inactive, so an ordinary rifle bullet carries it without effect.
    Json shellGrenade = {{"name", "Grenade"},
                         {"id", "grenade"},
                         {"active", false},
                         {"components", Json::array({GrenadeComponent()})},
                         {"children", Json::array({BlastZone(ShellBlastRadius)})}};
    // "@grenade" must match the id of the child passed in the same call. Every rifle bullet shares
    // this template, so a change to the child reaches all of them.
    out.Add(RifleBulletPrefab,
            SingleBullet({"RifleBullet", "Bullets/rifle", 0.07, 0.08, "#E8F8FFD0", "#60A0FF00", 0.12},
                         {{"_Grenade", "@grenade"}}, Json::array({shellGrenade})),
            "A rifle bullet; for the exploding shell (gun 12) its hidden grenade child blows up at the first wall.");
    // The outer pellet centres lie 0.88 apart; with the pellet radius of 0.07 on either side the
    // band is 1.02 units wide.
    out.Add(ShotgunBulletPrefab1, ShotgunShell("ShotgunBullet1", 5, 0.22), "Gun 4's spread.");
    // Closer spacing but more pellets: the centres reach from -0.6 to 0.6, the band is 1.34 units
    // wide, and the outermost pellets trail by 0.36.
    out.Add(ShotgunBulletPrefab2, ShotgunShell("ShotgunBullet2", 7, 0.2), "Gun 5's wider spread.");
    out.Add(GatlinBulletPrefab,
            SingleBullet({"GatlinBullet", "Bullets/gatlin", 0.07, 0.07, "#FFE880C0", "#FF802000", 0.08}, Json::object()),
            "A gatling round: vanishes at its first solid contact.");
    // The blast is named by a literal path that must equal the key AddEffects uses for it; a
    // change to only one of them breaks the link.
    out.Add(RocketBulletPrefab,
            SingleBullet({"RocketBullet", "Bullets/rocket", 0.14, 0.22, "#E0E0E0B0", "#80808000", 0.35},
                         {{"_effectBloomPrefab", "Prefabs/Effects/RocketBlast"}}),
            "The rocket: blows up at its first contact or at the end of its life.");
    out.Add(BulletHitTriggerPrefab,
            {{"name", "BulletHitTrigger"},
             {"components",
              Json::array({{{"type", "Rigidbody2D"}, {"gravityScale", 0}, {"mass", 2}},
                           // It shoves ragdolls and stops at the ground; bullets and living characters ignore it.
                           {{"type", "CircleCollider2D"}, {"radius", 0.18}, {"mask", Json::array({"Default", "BodyHitEnemy"})}},
                           {{"type", "BulletHitTrigger"}}})}},
            "The push a bullet leaves in a character it passed through.");
    AddEffects(out);
}

} // namespace content
