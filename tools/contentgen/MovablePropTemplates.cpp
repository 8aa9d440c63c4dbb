/*
 * Fills the catalog with props that fall, throw or move, described as JSON trees of objects with
 * components and children. Small builders make a picture, a hinge, a weight or a switch, HungProp
 * strings a weight on a rope, and AddMovableProps combines them and adds the results under their
 * prefab paths. Parts of one prefab refer to each other by "@" and an "id", so an id and its
 * references change together. Clips find their targets by child name, which makes those names
 * matter too.
 */
#include "MovablePropTemplates.h"

#include <string>

#include "PropTemplates.h"

namespace content {
namespace {

// This path is both the key the controller is added under and the reference in the spring's
// Animator, so the two cannot drift apart. SwitchController does the same for the switch.
constexpr const char* SpringController = "Anim/Prop/Spring";
constexpr const char* SwitchController = "Anim/Prop/Switch";
constexpr int RopeLinks = 4;
// The rope's length stays the same whatever the number of links: with 4, a link is a quarter of
// RopeLength, and more links give a finer bend.
constexpr double LinkLength = RopeLength / RopeLinks;

// The name "Sprite" is fixed because the spring's clips look for "Pad/Sprite". Higher orders draw
// in front: rope links use 4, the hook 5, the weights 6 and spilled acid 7.
Json Picture(const std::string& sprite, int order, Json position = Pt(0, 0)) {
    return {{"name", "Sprite"},
            {"position", position},
            {"components", Json::array({{{"type", "SpriteRenderer"},
                                         {"sprite", sprite},
                                         {"sortingLayerName", "Middle"},
                                         {"sortingOrder", order}}})}};
}

// The joint belongs to the lower body and names the one above it. anchorY is in the lower body's
// own space: half a link for a rope link, which is its top end, and 0 for the weight, which is its
// centre.
Json Hinge(const std::string& connected, double anchorY) {
    return {{"type", "HingeJoint2D"}, {"connectedBody", connected}, {"anchor", Pt(0, anchorY)}};
}

// A rope of links from the hook at the origin down to the weight, whose centre hangs RopeLength
// below. The links meet bullets only, so they neither snag on the scenery nor on the weight.
Json HungProp(const std::string& name, const std::string& linkSprite, Json weight) {
    Json children = Json::array();
    // The hook is static, so the rope has a fixed point to hang from. Both the first link and the
    // RopeTop field of a weight refer to its id.
    children.push_back({{"name", "RopeTop"},
                        {"id", "ropeTop"},
                        {"components", Json::array({{{"type", "Rigidbody2D"}, {"bodyType", "Static"}}})},
                        {"children", Json::array({Picture("Props/RopeHook", 5)})}});
    // Link i is centred at -(i - 0.5) * LinkLength, so with its anchor half a link up it joins at
    // -(i - 1) * LinkLength, where the one above ends. Link 1 joins at 0, the hook; link 4 is
    // centred at -3.5 lengths and ends at -4 lengths, which is RopeLength.
    for (int i = 1; i <= RopeLinks; ++i) {
        // The first link has no link above it and hangs from the hook; link 3, for example, hangs
        // from "@link2".
        const std::string above = i == 1 ? "@ropeTop" : "@link" + std::to_string(i - 1);
        children.push_back({{"name", "Rope" + std::to_string(i)},
                            {"id", "link" + std::to_string(i)},
                            {"position", Pt(0, -(i - 0.5) * LinkLength)},
                            {"components", Json::array({{{"type", "Rigidbody2D"}, {"mass", 0.1}},
                                                        {{"type", "BoxCollider2D"}, {"size", Pt(0.22, LinkLength)}, {"mask", Json::array({"Bullet"})}},
                                                        Hinge(above, LinkLength / 2),
                                                        {{"type", "RopeSegment"}}})},
                            {"children", Json::array({Picture(linkSprite, 4)})}});
    }
    // weight is a copy, so these changes do not reach the caller's object. A position set by the
    // caller is overwritten, because the centre has to be at the end of the last link for the
    // hinge's anchor of 0 to meet it.
    weight["position"] = Pt(0, -RopeLength);
    // The hinge goes at the end of the list, so the components already there keep their places.
    weight["components"].push_back(Hinge("@link" + std::to_string(RopeLinks), 0));
    children.push_back(weight);
    return {{"name", name}, {"children", children}};
}

// A heavy weight that kills what it touches: tag "Iron" (or "Acid" for the tank), on the heavy
// layer, with its collider and `MoveableBox` fields.
Json Weight(const std::string& name, const std::string& tag, const std::string& sprite, Json collider, Json box,
            Json extraChildren = Json::array()) {
    // Callers pass just the fields that set their weight apart, such as isJagged; the type and
    // RopeTop are filled in here. RopeTop counts on HungProp wrapping the result, since the id it
    // names is defined there.
    box["type"] = "MoveableBox";
    box["RopeTop"] = "@ropeTop";
    Json children = Json::array({Picture(sprite, 6)});
    for (const Json& c : extraChildren) children.push_back(c);
    // The order of the components matters: the MoveableBox is at index 2, and AddMovableProps
    // reaches for it there. The mass of 3 compares with 0.1 for a rope link.
    return {{"name", name},
            {"tag", tag},
            {"layer", "Heavy"},
            {"components", Json::array({{{"type", "Rigidbody2D"}, {"mass", 3}}, collider, box})},
            {"children", children}};
}

Json BoxCollider(double size) { return {{"type", "BoxCollider2D"}, {"size", Pt(size, size)}, {"friction", 0.6}}; }

void AddClips(ContentCatalog& out) {
    // scale and at build the same kind of key; the two names show at the call whether the pair is
    // a size or a position.
    auto scale = [](double t, double x, double y) { return Json{{"t", Round(t)}, {"v", Json::array({Round(x), Round(y)})}}; };
    auto at = [](double t, double x, double y) { return Json{{"t", Round(t)}, {"v", Json::array({Round(x), Round(y)})}}; };
    // The path starts below the object with the Animator: child Pad, then its picture. Rename
    // either in the spring prefab and both spring clips lose their target.
    out.Add("Anim/Prop/Spring_idle",
            {{"name", "Spring_idle"}, {"length", 1}, {"curves", Json::array({{{"path", "Pad/Sprite"}, {"property", "scale"}, {"keys", Json::array({scale(0, 1, 1), scale(1, 1, 1)})}}})}},
            "The spring at rest.");
    // The height runs 0.6, 1.35, 0.9 and ends at 1, the idle value, so going back to rest shows no
    // jump. The clip scales the picture alone; the collider is on Pad, so the surface does not
    // move during the throw.
    out.Add("Anim/Prop/Spring_on",
            {{"name", "Spring_on"},
             {"length", 0.3},
             {"curves", Json::array({{{"path", "Pad/Sprite"},
                                      {"property", "scale"},
                                      {"keys", Json::array({scale(0, 1, 0.6), scale(0.1, 1, 1.35), scale(0.2, 1, 0.9), scale(0.3, 1, 1)})}}})}},
            "The spring throws: the coil squeezes, shoots up and settles.");
    // Nothing in this data leads from idle to Spring_on, so the change has to be asked for from
    // outside, by state name.
    out.Add(SpringController,
            {{"entry", "idle"},
             {"states", Json::array({{{"name", "idle"}, {"clip", "Anim/Prop/Spring_idle"}, {"loop", true}},
                                     {{"name", "Spring_on"}, {"clip", "Anim/Prop/Spring_on"}, {"loop", false}}})}},
            "The spring: at rest, and its throw.");
    out.Add("Anim/Prop/Switch_idle",
            {{"name", "Switch_idle"}, {"length", 1}, {"curves", Json::array({{{"path", "Button"}, {"property", "position"}, {"keys", Json::array({at(0, -0.16, 0), at(1, -0.16, 0)})}}})}},
            "The switch, not pressed: its button stands out.");
    // The button travels 0.18, from its idle place at -0.16 to 0.02. The state does not loop, so
    // the last key holds.
    out.Add("Anim/Prop/Btn_on",
            {{"name", "Btn_on"}, {"length", 0.1}, {"curves", Json::array({{{"path", "Button"}, {"property", "position"}, {"keys", Json::array({at(0, -0.16, 0), at(0.1, 0.02, 0)})}}})}},
            "The switch pressed: its button goes in and stays in.");
    out.Add(SwitchController,
            {{"entry", "idle"},
             {"states", Json::array({{{"name", "idle"}, {"clip", "Anim/Prop/Switch_idle"}, {"loop", true}},
                                     {{"name", "Btn_on"}, {"clip", "Anim/Prop/Btn_on"}, {"loop", false}}})}},
            "The switch: out, then pressed for good.");
}

// A switch whose face (the plate a bullet hits) looks left, at the origin; `fields` wire it.
Json Switch(Json fields) {
    // fields is a copy that carries the reference to the object to act on, MoveObj or ExploseObj,
    // and becomes the script component itself once it has a type.
    fields["type"] = "BtnScript";
    // The collider is 0.3 wide and offset by 0.15, so it covers x 0 to 0.3 and its face is exactly
    // at the origin: placing the prefab places the surface a bullet strikes. The button in front
    // has no collider, and its -0.16 repeats the first key of the clips.
    return {{"name", "Switch"},
            {"components", Json::array({{{"type", "Rigidbody2D"}, {"bodyType", "Static"}},
                                        {{"type", "BoxCollider2D"}, {"size", Pt(0.3, 0.8)}, {"offset", Pt(0.15, 0)}},
                                        {{"type", "Animator"}, {"controller", SwitchController}},
                                        fields})},
            {"children", Json::array({Picture("Props/SwitchPlate", 5, Pt(0.15, 0)),
                                      {{"name", "Button"},
                                       {"position", Pt(-0.16, 0)},
                                       {"components", Json::array({{{"type", "SpriteRenderer"}, {"sprite", "Props/SwitchButton"},
                                                                    {"sortingLayerName", "Middle"}, {"sortingOrder", 4}}})}}})}};
}

} // namespace

// Clips and controllers are added first, then the prefabs that name them. The prefabs are
// independent of each other, except that the switch with a bomb refers to ExplodeBoxPrefab, which
// is not added here.
void AddMovableProps(ContentCatalog& out) {
    AddClips(out);
    out.Add(IronBoxRopePrefab,
            HungProp("IronBoxRope", "Props/Rope", Weight("IronBox", "Iron", "Props/IronBox", BoxCollider(0.96), Json::object())),
            "An iron box on a rope from a hook: cut the rope or hit the box, and it falls and crushes\n"
            "whoever it lands on.");
    // The saw has a round collider and a friction of 0.2, against 0.6 for the boxes, so it slides
    // on more easily where it lands.
    out.Add(SawRopePrefab,
            HungProp("SawRope", "Props/Rope",
                     Weight("Saw", "Iron", "Props/Saw", {{"type", "CircleCollider2D"}, {"radius", 0.6}, {"friction", 0.2}},
                            {{"isJagged", true}})),
            "A spinning saw hung by its hub: it turns all the time, and cut loose it cuts whoever it\n"
            "falls on.");
    out.Add(SpikedWeightChainPrefab,
            HungProp("SpikedWeightChain", "Props/Chain",
                     Weight("SpikedWeight", "Iron", "Props/SpikedWeight", BoxCollider(0.9), {{"isThorn", true}})),
            "A spiked weight on a chain: shot loose, it spikes whoever it lands on.");
    // The puddle starts inactive, and the tank's AcidWaterObj field refers to it by id. Its
    // trigger is 2.2 wide against the tank's 0.96, so it reaches 0.62 past either side, and it
    // covers y -0.5 to -0.2, level with the bottom of the tank at -0.48.
    Json acid = {{"name", "AcidWater"},
                 {"id", "acidWater"},
                 {"tag", "AcidWater"},
                 {"active", false},
                 {"components", Json::array({{{"type", "BoxCollider2D"}, {"size", Pt(2.2, 0.3)}, {"offset", Pt(0, -0.35)}, {"isTrigger", true}}})},
                 {"children", Json::array({Picture("Props/AcidWater", 7, Pt(0, -0.4))})}};
    out.Add(AcidTankRopePrefab,
            HungProp("AcidTankRope", "Props/Rope",
                     Weight("AcidTank", "Acid", "Props/AcidTank", BoxCollider(0.96), {{"AcidWaterObj", "@acidWater"}},
                            Json::array({acid}))),
            "An acid tank on a rope: shot loose or caught by a blast, it spills its acid once it comes to\n"
            "rest.");
    Json loose = Weight("IronBox", "Iron", "Props/IronBox", BoxCollider(0.96), Json::object());
    // Weight() puts in a RopeTop reference, but this box has no rope, so it would name an id that
    // the prefab does not contain. Index 2 is the MoveableBox; a component inserted before it in
    // Weight() would make this miss.
    loose["components"][2].erase("RopeTop");
    out.Add(IronBoxPrefab, loose, "A loose iron box: it crushes whoever it falls on.");

    // The pad is centred 0.3 below the origin and is 0.4 tall, so its surface is at -0.1 and its
    // underside at -0.5. Place the prefab 0.5 above a floor: over ground at -8 that is -7.5.
    out.Add(SpringPrefab,
            {{"name", "Spring"},
             {"components", Json::array({{{"type", "Animator"}, {"controller", SpringController}}})},
             {"children", Json::array({{{"name", "Pad"},
                                        {"position", Pt(0, -0.3)},
                                        {"components", Json::array({{{"type", "Rigidbody2D"}, {"bodyType", "Static"}},
                                                                    {{"type", "BoxCollider2D"}, {"size", Pt(1.4, 0.4)}},
                                                                    {{"type", "SpringScript"}}})},
                                        {"children", Json::array({Picture("Props/Spring", 5, Pt(0, -0.2))})}}})}},
            "A spring: throws what lands on it away from its centre with 17, then 16, 15 and 14 for the\n"
            "same object, then no more until something else touches it.");

    // A kinematic body ignores gravity and the weight of whoever stands on it, so the ledge stays
    // up until it is moved. It is 3 wide and centred 3.5 to the left, which leaves 2 between its
    // near end and the switch's face.
    Json ledge = {{"name", "Ledge"},
                  {"id", "ledge"},
                  {"position", Pt(-3.5, -0.5)},
                  {"components", Json::array({{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
                                              {{"type", "BoxCollider2D"}, {"size", Pt(3, 0.4)}, {"friction", 1}},
                                              {{"type", "Btn_controler"}, {"down", true}, {"distance", 3}}})},
                  {"children", Json::array({Picture("Props/Ledge", 5)})}};
    out.Add(SwitchLedgePrefab, {{"name", "SwitchLedge"}, {"children", Json::array({Switch({{"MoveObj", "@ledge"}}), ledge})}},
            "A switch on a wall and the ledge it lowers: hit the switch, and the ledge slides 3 units down.");
    Json floorSwitch = Switch({{"ExploseObj", "@bomb"}});
    // Turning by -90 makes the left-hand face look up, and the 0.3 of plate behind it then points
    // down. With the position below, the plate covers y -0.2 to -0.5, so it stands on a floor 0.5
    // under the origin, as the spring does.
    floorSwitch["rotation"] = -90;
    floorSwitch["position"] = Pt(0, -0.2);
    // The box is taken from its own prefab by template rather than described again; the id given
    // here is what the switch's ExploseObj points to.
    Json bomb = {{"template", ExplodeBoxPrefab}, {"id", "bomb"}, {"position", Pt(3.5, 0)}};
    out.Add(SwitchBombPrefab, {{"name", "SwitchBomb"}, {"children", Json::array({floorSwitch, bomb})}},
            "A switch on the floor wired to the explosive box beside it: a bullet or an iron box presses\n"
            "it, and the box blows up 0.2 s later.");

    // The plank is static and so bears a load without sinking. Its height is counted from the hook
    // and not from the rope's end, so a change to RopeLength alters how far the drop falls onto
    // it.
    Json plank = {{"name", "Plank"},
                  {"layer", "Dissolvable"},
                  {"position", Pt(0, -3)},
                  {"components", Json::array({{{"type", "Rigidbody2D"}, {"bodyType", "Static"}}, {{"type", "BoxCollider2D"}, {"size", Pt(2.4, 0.3)}}})},
                  {"children", Json::array({Picture("Props/Plank", 5)})}};
    // The drop is built without Weight(), so it has no MoveableBox, tag or RopeTop; VenomScript is
    // its one script.
    Json drop = {{"name", "VenomDrop"},
                 {"components", Json::array({{{"type", "Rigidbody2D"}, {"mass", 1}},
                                             {{"type", "CircleCollider2D"}, {"radius", 0.35}},
                                             {{"type", "VenomScript"}}})},
                 {"children", Json::array({Picture("Props/VenomDrop", 6)})}};
    Json hung = HungProp("Venom", "Props/Rope", drop);
    // The plank is added after HungProp has returned, beside the rope's parts and with no hinge to
    // them, so it stays in place when the drop is cut loose.
    hung["children"].push_back(plank);
    out.Add(VenomPrefab, hung,
            "A drop of venom on a rope over a plank: cut loose, it eats through the plank, and what stood\n"
            "on it falls.");
}

} // namespace content
