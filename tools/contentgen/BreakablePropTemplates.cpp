/*
 * Builds JSON object trees for the props a level can place and registers them in the catalog, with
 * a description for each. Helpers in the unnamed namespace return a tree or fragment, and
 * AddBreakableProps files the results under the path constants from the header. The entries find
 * one another by plain strings: the wooden box names its controller, the controller names its
 * clips, the clips name a child of the box, and the pipe names the drop. Renaming one end of such
 * a link means renaming the other.
 */
#include "BreakablePropTemplates.h"

#include <string>

namespace content {
namespace {

// Shared by the box's Animator and the catalog entry made in AddWoodAnimation, so the two cannot
// drift apart.
constexpr const char* WoodController = "Anim/Prop/WoodBox";

// Entries of extra are written last, so one with the same key replaces a default: passing
// {"sortingOrder", 9} wins over order.
Json Sprite(const std::string& sprite, int order, Json extra = Json::object()) {
    Json s = {{"type", "SpriteRenderer"}, {"sprite", sprite}, {"sortingLayerName", "Middle"}, {"sortingOrder", order}};
    for (auto& [k, v] : extra.items()) s[k] = v;
    return s;
}

// Corners run counter-clockwise from the lower left, centred on the origin. The argument is half
// the side: 0.48 gives a square 0.96 wide.
Json Square(double half) { return Json::array({Pt(-half, -half), Pt(half, -half), Pt(half, half), Pt(-half, half)}); }

// A crate of glass: a loose body on the scenery layer that a bullet shatters into nine pieces.
Json GlassCrate() {
    // The outline and the collider describe the same 0.96 square, so resize them together. Split
    // evenly, three columns and rows make cells 0.32 wide.
    return {{"name", "GlassCrate"},
            {"tag", "ShootableObj"},
            {"layer", "Default"},
            {"components", Json::array({Sprite("Props/GlassCrate", 6),
                                        {{"type", "Rigidbody2D"}, {"mass", 1.5}},
                                        {{"type", "BoxCollider2D"}, {"size", Pt(0.96, 0.96)}, {"friction", 0.6}},
                                        {{"type", "BreakableSprite"}, {"outline", Square(0.48)}, {"columns", 3}, {"rows", 3}},
                                        {{"type", "BrokenableBox"}}})}};
}

// Three planks held in a frame. The box itself stands fixed where it is placed (a shelf or a
// bridge piece); broken, its frame bursts and the planks, weightless triggers until then, fall.
Json WoodBox() {
    // Both clips address this child by the name "Sprite". Keeping the frame on its own child lets
    // it fade without touching the planks, which it covers by drawing at order 7 over their 6.
    Json children = Json::array({{{"name", "Sprite"}, {"components", Json::array({Sprite("Props/WoodBox", 7)})}}});
    for (int i = 0; i < 3; ++i) {
        // Gives heights -0.3, 0 and 0.3, tilted -4, 0 and 4 degrees. Each plank is 0.28 high, so
        // the top one ends near 0.47 even when tilted, inside the box's half height of 0.48.
        const double y = -0.3 + 0.3 * i;
        children.push_back({{"name", "Plank" + std::to_string(i + 1)},
                            {"position", Pt(0, y)},
                            {"rotation", Pt(0, 0, (i - 1) * 4.0)},
                            {"components", Json::array({Sprite("Props/WoodPlank", 6),
                                                        {{"type", "Rigidbody2D"}, {"gravityScale", 0}, {"mass", 0.3}},
                                                        {{"type", "BoxCollider2D"}, {"size", Pt(0.9, 0.28)}, {"isTrigger", true}}})}});
    }
    // The Animator sits on the root, directly above the "Sprite" child that the clip paths name.
    return {{"name", "WoodBox"},
            {"tag", "Wood"},
            {"layer", "Default"},
            {"components", Json::array({{{"type", "Rigidbody2D"}, {"bodyType", "Static"}},
                                        {{"type", "BoxCollider2D"}, {"size", Pt(0.96, 0.96)}, {"friction", 0.6}},
                                        {{"type", "Animator"}, {"controller", WoodController}},
                                        {{"type", "BorkenBox"}}})},
            {"children", children}};
}

void AddWoodAnimation(ContentCatalog& out) {
    // One colour key: red, green and blue stay at 1, so only the opacity a changes at time t.
    auto colour = [](double t, double a) { return Json{{"t", Round(t)}, {"v", Json::array({1.0, 1.0, 1.0, Round(a)})}}; };
    // Both keys hold opacity 1, so looping this clip shows no jump.
    out.Add("Anim/Prop/WoodBox_idle",
            {{"name", "WoodBox_idle"},
             {"length", 1},
             {"curves", Json::array({{{"path", "Sprite"}, {"property", "color"}, {"keys", Json::array({colour(0, 1), colour(1, 1)})}}})}},
            "The wooden box whole: its frame shows.");
    // Opacity falls from 1 to 0 over 0.15, and length must match the time of the last key.
    out.Add("Anim/Prop/Box_Wood_Explore",
            {{"name", "Box_Wood_Explore"},
             {"length", 0.15},
             {"curves", Json::array({{{"path", "Sprite"}, {"property", "color"}, {"keys", Json::array({colour(0, 1), colour(0.15, 0)})}}})}},
            "The wooden box breaking: its frame bursts, leaving the planks to fall.");
    // The entry value must equal a state name. No transition is listed between the two states, so
    // the breaking state has to be started from outside this data.
    out.Add(WoodController,
            {{"entry", "idle"},
             {"states", Json::array({{{"name", "idle"}, {"clip", "Anim/Prop/WoodBox_idle"}, {"loop", true}},
                                     {{"name", "Box_Wood_Explore"}, {"clip", "Anim/Prop/Box_Wood_Explore"}, {"loop", false}}})}},
            "The wooden box: whole, and falling apart.");
}

// A pickup: a light loose body that rests on whatever is under its spot, its icon over a glow.
Json Pickup(const std::string& name, const std::string& status, const std::string& icon) {
    // Boxes and keys share the "Treasure" tag, so status is what tells them apart. "@look" refers
    // to the Icon child through its id, and fixedRotation keeps the pickup upright when it is
    // knocked.
    return {{"name", name},
            {"tag", "Treasure"},
            {"layer", "Default"},
            {"components", Json::array({{{"type", "Rigidbody2D"}, {"mass", 0.5}, {"fixedRotation", true}},
                                        {{"type", "BoxCollider2D"}, {"size", Pt(0.9, 0.8)}, {"friction", 0.8}},
                                        {{"type", "Treasure"}, {"status", status}, {"Object", "@look"}}})},
            {"children", Json::array({{{"name", "Glow"}, {"components", Json::array({Sprite("Props/PickupGlow", 5)})}},
                                      {{"name", "Icon"}, {"id", "look"}, {"components", Json::array({Sprite(icon, 6)})}}})}};
}

} // namespace

void AddBreakableProps(ContentCatalog& out) {
    out.Add(GlassCratePrefab, GlassCrate(),
            "The glass crate: cover that a bullet shatters; the shatter force at the hit throws its pieces and\n"
            "whatever lies loose near it away.");
    AddWoodAnimation(out);
    out.Add(WoodBoxPrefab, WoodBox(),
            "The wooden box: a bullet, a character falling to its death or a hard-falling iron box breaks it,\n"
            "and what stands on it falls; a blast breaks it at once; acid water and water drops rot it away.");
    // Grade 03 is the rarest (gold), 02 silver, 01 iron.
    const char* grades[] = {"01", "02", "03"};
    // Parallel to grades, boxes and keys: one index picks the same grade in all four, so reorder
    // them together.
    const char* metals[] = {"iron", "silver", "gold"};
    const char* boxes[] = {"IronBox", "SilverBox", "GoldBox"};
    const char* keys[] = {"IronKey", "SilverKey", "GoldKey"};
    for (int g = 0; g < 3; ++g) {
        // Copied into std::string because the concatenations below would not compile with two
        // plain character pointers.
        const std::string grade = grades[g], metal = metals[g];
        // For g = 1 this registers "Prefabs/Treasure_02" with status "SilverBox" and icon
        // "UI/Icons/box_silver".
        out.Add("Prefabs/Treasure_" + grade, Pickup("Treasure_" + grade, boxes[g], "UI/Icons/box_" + metal),
                "A " + metal + " treasure box pickup: a bullet collects it.");
        out.Add("Prefabs/Key_" + grade, Pickup("Key_" + grade, keys[g], "UI/Icons/key_" + metal),
                "A " + metal + " key pickup: a bullet collects it.");
    }
    // The collider is a trigger, so things sink in instead of resting on the surface. At 2.9 wide
    // it stops 0.05 short of the pool's edge on each side.
    out.Add(AcidPoolPrefab,
            {{"name", "AcidPool"},
             {"tag", "AcidWater"},
             {"layer", "Water"},
             {"components", Json::array({Sprite("Props/AcidPool", 4), {{"type", "BoxCollider2D"}, {"size", Pt(2.9, 0.7)}, {"isTrigger", true}}})}},
            "A pool of acid, 3 units wide: characters, bodies and boxes that fall in dissolve.");
    out.Add(WaterDropPrefab,
            {{"name", "WaterDrop"},
             {"layer", "Water"},
             // Larger than life, so a falling drop reads on a phone.
             {"scale", 1.4},
             {"components", Json::array({Sprite("Props/WaterDrop", 5),
                                         {{"type", "Rigidbody2D"}, {"mass", 0.05}},
                                         {{"type", "CircleCollider2D"}, {"radius", 0.12}},
                                         {{"type", "WaterDrop"}}})}},
            "A water drop (its copies are \"WaterDrop(Clone)\"): it rots the boxes and dissolves the characters\n"
            "it falls on, and bullets pass through it.");
    // The spout sits below the pipe's solid box, which ends at -0.55. A drop centred there has a
    // scaled radius of 0.12 * 1.4 = 0.168 and reaches up to about -0.61, so it starts clear of the
    // pipe.
    out.Add(DripPipePrefab,
            {{"name", "DripPipe"},
             {"components", Json::array({Sprite("Props/DripPipe", 5), {{"type", "BoxCollider2D"}, {"size", Pt(0.46, 1.1)}}})},
             {"children", Json::array({{{"name", "Spout"},
                                        {"position", Pt(0, -0.78)},
                                        {"components", Json::array({{{"type", "WaterDropper"}, {"_dropPrefab", WaterDropPrefab}}})}}})}},
            "A leaking pipe, 1.2 units tall: a water drop falls from its spout every 1.5 s.");
    // A bare marker without components: it draws nothing and has no collider, and carries just its
    // name and tag.
    out.Add(RewardSpotPrefab, {{"name", "RewardPosition"}, {"tag", "RewardPosition"}},
            "Where a box level shows a treasure or key pickup (chosen at random when the level starts).");
}

} // namespace content
