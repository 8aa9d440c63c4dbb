/*
 * Builds the JSON templates of the three explosive boxes, the two blast effects and the timed
 * box's light animation, and hands them to the catalog under fixed paths. AddProps is the entry:
 * it adds the animation, then makes the boxes through Box, which gives them a common body, a
 * picture and a blast zone. BlastZone and GrenadeComponent also serve the weapon templates. The
 * parts find one another by path, child name or "@id" string, so a rename has to be made at both
 * ends.
 */
#include "PropTemplates.h"

namespace content {
namespace {

constexpr const char* TimerController = "Anim/Prop/TimerBox";

// Returns a plain object that the caller may extend: AddProps adds a position, an id or an active
// flag afterwards. The order decides what covers what within the layer: venom 4, box 6, light 7.
Json Picture(const std::string& name, const std::string& sprite, int order) {
    return {{"name", name},
            {"components", Json::array({{{"type", "SpriteRenderer"},
                                         {"sprite", sprite},
                                         {"sortingLayerName", "Middle"},
                                         {"sortingOrder", order}}})}};
}

// A box of one world unit: a loose dynamic body on the scenery layer, so bullets meet it, bodies
// stand on it and it falls and is pushed like any crate.
Json Box(const std::string& name, const std::string& tag, const std::string& sprite, Json extraComponents,
         Json extraChildren, Json boxFields = Json::object()) {
    Json box = {{"type", "ExplodeBox"}, {"_effectPrefab", BoxBlastPrefab}};
    // Copied after the defaults, so a caller's field replaces one of the same name. The acid box
    // hands in VenomObj this way.
    for (auto& [k, v] : boxFields.items()) box[k] = v;
    // The collider is 0.04 smaller than the unit the box fills, so boxes placed one unit apart do
    // not start in contact.
    Json comps = Json::array({{{"type", "Rigidbody2D"}, {"mass", 2}},
                              {{"type", "BoxCollider2D"}, {"size", Pt(0.96, 0.96)}, {"friction", 0.6}}});
    for (const Json& c : extraComponents) comps.push_back(c);
    comps.push_back(box);
    Json children = Json::array({Picture("Sprite", sprite, 6)});
    for (const Json& c : extraChildren) children.push_back(c);
    children.push_back(BlastZone(BoxBlastRadius));
    return {{"name", name}, {"tag", tag}, {"layer", "Default"}, {"components", comps}, {"children", children}};
}

Json Blast(const std::string& name, double size, int count, Json extra = Json::object()) {
    // The size argument is the largest starting size: 2.4 gives puffs between 1.44 and 2.4.
    Json p = {{"type", "ParticleSystem"},
              {"looping", false},
              {"duration", 0.3},
              {"rateOverTime", 0},
              {"bursts", Json::array({{{"time", 0}, {"count", count}}})},
              {"startLifetime", Json::array({0.35, 0.6})},
              {"startSpeed", Json::array({0.8, 2.4})},
              {"startSize", Json::array({size * 0.6, size})},
              {"endSizeScale", 1.5},
              {"coneAngle", 180},
              {"radius", 0.4},
              {"startColor", "#FFFFFF"},
              {"endColor", "#FFFFFF00"},
              {"sprite", "Effects/Explosion"},
              {"simulationSpace", "World"},
              {"sortingLayerName", "Foreground"}};
    // Merged last so that extra can override a default or add a field, as the grenade's blast does
    // with playOnAwake.
    for (auto& [k, v] : extra.items()) p[k] = v;
    return {{"name", name}, {"components", Json::array({p})}};
}

void AddTimerAnimation(ContentCatalog& out) {
    auto colour = [](double t, double r, double g, double b) { return Json{{"t", Round(t)}, {"v", Json::array({Round(r), Round(g), Round(b), 1.0})}}; };
    // The path "Light" is the name of the child AddProps puts on the timed box; the curves reach
    // it by that name.
    out.Add("Anim/Prop/TimerBox_idle",
            {{"name", "TimerBox_idle"},
             {"length", 1},
             {"curves", Json::array({{{"path", "Light"}, {"property", "color"}, {"keys", Json::array({colour(0, 0.35, 0.1, 0.1), colour(1, 0.35, 0.1, 0.1)})}}})}},
            "The timed box at rest: its light is dark.");
    // Bright at 0, dark at 0.12 and bright again at 0.25: the first and last keys agree, so the
    // loop has no jump.
    out.Add("Anim/Prop/C4_Timer_Round_Timer",
            {{"name", "C4_Timer_Round_Timer"},
             {"length", 0.25},
             {"curves", Json::array({{{"path", "Light"},
                                      {"property", "color"},
                                      {"keys", Json::array({colour(0, 1, 0.15, 0.1), colour(0.12, 0.35, 0.1, 0.1), colour(0.25, 1, 0.15, 0.1)})}}})}},
            "The countdown: the light blinks four times a second.");
    // No transition joins the two states, so the switch to the countdown has to come from outside
    // the controller, by state name.
    out.Add(TimerController,
            {{"entry", "idle"},
             {"states", Json::array({{{"name", "idle"}, {"clip", "Anim/Prop/TimerBox_idle"}, {"loop", true}},
                                     {{"name", "C4_Timer_Round_Timer"}, {"clip", "Anim/Prop/C4_Timer_Round_Timer"}, {"loop", true}}})}},
            "The timed box: at rest, and counting down once it is set off.");
}

} // namespace

Json BlastZone(double radius) {
    return {{"name", "Range"},
            {"components", Json::array({{{"type", "CircleCollider2D"}, {"radius", radius}, {"isTrigger", true}, {"enabled", false}},
                                        {{"type", "ExplodeRange"}}})}};
}

Json GrenadeComponent(const std::string& spinningPicture) {
    Json g = {{"type", "Grenade"}, {"_effectPrefab", GrenadeBlastPrefab}};
    // The shell's grenade passes nothing and gets no such field; the grenade gun passes "@sprite",
    // an id its own template must contain.
    if (!spinningPicture.empty()) g["RoteteSprite"] = spinningPicture;
    return g;
}

void AddProps(ContentCatalog& out) {
    out.Add(ExplodeBoxPrefab, Box("ExplodeBox", "ExplodeBox", "Props/ExplodeBox", Json::array(), Json::array()),
            "The explosive box: a bullet sets it off at once, a body or a heavy prop once it has moved or\n"
            "fallen; its blast kills, pushes and sets off the boxes within its radius 0.25 s later.");
    AddTimerAnimation(out);
    Json light = Picture("Light", "Props/TimerLight", 7);
    light["position"] = Pt(0.26, 0.26);
    out.Add(TimerBoxPrefab,
            Box("TimerBox", "Timer", "Props/TimerBox", Json::array({{{"type", "Animator"}, {"controller", TimerController}}}),
                Json::array({light})),
            "The timed box: set off, its light blinks and it blows up 2 s later.");
    Json venom = Picture("Venom", "Props/Venom", 4);
    // This id and the "@venom" below must match. The venom starts inactive and is drawn behind the
    // box.
    venom["id"] = "venom";
    venom["active"] = false;
    out.Add(AcidBoxPrefab, Box("AcidBox", "Acid", "Props/AcidBox", Json::array(), Json::array({venom}), {{"VenomObj", "@venom"}}),
            "The acid box: blows up like the explosive box and leaves its venom; another blast does not\n"
            "set it off.");
    out.Add(BoxBlastPrefab, Blast("BoxBlast", 2.4, 7), "An explosive box's blast, lent by the pool \"Bullet\".");
    out.Add(GrenadeBlastPrefab, Blast("GrenadeBlast", 2.0, 6, {{"playOnAwake", false}}),
            "A grenade's blast: copied under the grenade and played at each blast.");
}

} // namespace content
