/*
 * Builds the JSON for two boss panels and two boss scenes and hands all four to the content
 * catalog. Small helpers return single components or whole nodes, which the panel and scene
 * builders nest into trees; none of them keeps state, so a builder's result depends on its
 * arguments and constants alone. Two kinds of text tie the pieces together. An "@name" value in a
 * component refers to the node given that id, and a "template" value repeats the catalog path
 * under which a panel is added, so either side of such a pair must change together with the other.
 */
#include "BossContent.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "LevelContent.h"

namespace content {
namespace {

// --- The UI kit, as the screens use it ----------------------------------------------------------

Json Rect(double w, double h, double x, double y) {
    // No anchors are written, so the offset counts from the parent's centre by Unity's default, x
    // to the right and y up. Nodes that must follow a screen edge spell out their own
    // RectTransform instead.
    return {{"type", "RectTransform"}, {"sizeDelta", Pt(w, h)}, {"anchoredPosition", Pt(x, y)}};
}
Json Stretch() {
    // With the anchors on opposite corners, sizeDelta is the difference from the parent's size and
    // no longer a size. Zero therefore means an exact fill; -20 would leave the node 20 units
    // narrower than its parent.
    return {{"type", "RectTransform"}, {"anchorMin", Pt(0, 0)}, {"anchorMax", Pt(1, 1)}, {"sizeDelta", Pt(0, 0)},
            {"anchoredPosition", Pt(0, 0)}};
}
Json Picture(const std::string& sprite) {
    // Pictures do not take touches. An icon lying on a button would otherwise catch the press
    // meant for the button's own image underneath.
    return {{"type", "Image"}, {"sprite", sprite}, {"color", "#FFFFFF"}, {"raycastTarget", false}};
}
Json Sliced(const std::string& sprite, std::vector<int> border) {
    // Slicing keeps the border strips at their drawn size and stretches what lies between, so one
    // panel picture serves both the 900 x 1060 and the 900 x 1240 card. The ribbons pass 76, 0,
    // 76, 0, which protects only two opposite ends. A border has to suit its picture, so it
    // changes along with the sprite.
    return {{"type", "Image"}, {"color", "#FFFFFF"}, {"raycastTarget", false}, {"sprite", sprite}, {"imageType", "Sliced"},
            {"border", border}};
}
// A face of the kit: "Display" (League Spartan) for titles, numbers and buttons, "Body"/"BodyBold"
// (Lato) for sentences.
Json Label(const std::string& text, int size, const std::string& color, const std::string& outline, int outlineWidth,
           const std::string& font = "Display", bool shadow = true) {
    // The alignment is fixed to the centre here, so text that must hug one side is written out by
    // hand, as the star counts in EscapedPanel are. The outline colour is written even at width 0,
    // where it has nothing to draw.
    Json t = {{"type", "Text"},         {"text", text},    {"fontSize", size},           {"alignment", "MiddleCenter"},
              {"color", color},         {"raycastTarget", false}, {"font", font},        {"outlineColor", outline},
              {"outlineWidth", outlineWidth}};
    if (shadow) {
        // The last two hex digits are the alpha: 60 is 96 of 255, a shadow of roughly 38 percent.
        // With shadow off, both keys stay out of the JSON altogether.
        t["shadowColor"] = "#00000060";
        t["shadowOffset"] = Pt(0, -3);
    }
    return t;
}
Json Node(const std::string& name, Json components, Json children = Json::array()) {
    Json n = {{"name", name}, {"components", std::move(components)}};
    // A leaf gets no "children" key at all rather than an empty list.
    if (!children.empty()) n["children"] = std::move(children);
    return n;
}
// Gives a node the id that "@id" values in components refer to. The node is rebuilt, not extended,
// so that name and id are set before the other keys. It must already have a name.
Json WithId(Json node, const std::string& id) {
    Json out = {{"name", node["name"]}, {"id", id}};
    // Everything but the name is copied, an earlier id included, and that copy overwrites the new
    // one: wrapping a node first with "a" and then with "b" leaves "a". Wrap each node once.
    for (auto& [k, v] : node.items())
        if (k != "name") out[k] = v;
    return out;
}

// A kit button in `colour` (green, orange, blue, grey...) with its pressed picture; `children`
// sit on it.
Json Button(const std::string& name, const std::string& id, const std::string& colour, double w, double h, double x, double y,
            Json children) {
    // The colour picks two sprites: "green" gives UI/Kit/button_green and
    // UI/Kit/button_green_pressed. A new colour needs both pictures.
    const std::string sprite = "UI/Kit/button_" + colour;
    // This Image leaves raycastTarget unset, unlike the icons and labels placed on top, which turn
    // it off. That makes it the surface that receives the press for the whole w x h area.
    return WithId(Node(name,
                       Json::array({Rect(w, h, x, y),
                                    {{"type", "Image"}, {"color", "#FFFFFF"}, {"sprite", sprite}, {"imageType", "Sliced"},
                                     {"border", Json::array({44, 56, 44, 46})}},
                                    {{"type", "Button"}, {"pressedSprite", sprite + "_pressed"}}}),
                       std::move(children)),
                  id);
}
// The text sits 6 units above the button's centre unless y says otherwise. An x offset makes room
// for an icon: on the 720 wide gatling button the icon covers -310 to -190, and a 500 wide caption
// at x 60 starts exactly at -190.
Json Caption(const std::string& text, int size, const std::string& outline, double w, double h, double x = 0, double y = 6) {
    return Node("Caption", Json::array({Rect(w, h, x, y), Label(text, size, "#FFFFFF", outline, 6)}));
}
Json Icon(const std::string& name, const std::string& sprite, double w, double h, double x, double y) {
    return Node(name, Json::array({Rect(w, h, x, y), Picture(sprite)}));
}
// Marks the buttons that offer the gatling gun. Positions are relative to the button's centre and
// put the badge in its upper right corner: on the 460 x 180 button, 200 and 66 bring its edges to
// 230 and 90, flush with the button's.
Json VideoBadge(double x, double y) { return Icon("AdBadge", "UI/Icons/video", 60, 48, x, y); }

// The screens' ribbon title.
Json Title(const std::string& text, const std::string& ribbon, const std::string& outline, double y) {
    // The outer node only places the title; ribbon and text are siblings inside it. The text comes
    // second, so it is drawn over the ribbon, and sits 8 units higher.
    return Node("Title", Json::array({Rect(820, 170, 0, y)}),
                Json::array({Node("Ribbon", Json::array({Rect(820, 150, 0, 0), Sliced("UI/Kit/" + ribbon, {76, 0, 76, 0})})),
                             Node("Text", Json::array({Rect(820, 150, 0, 8), Label(text, 84, "#FFFFFF", outline, 8)}))}));
}

// A balance pill: the icon, the amount (`valueId`) and, when `buttonId` is given, a plus that
// opens the shop.
Json Balance(const std::string& name, const std::string& icon, double iconSize, const std::string& valueId,
             const std::string& buttonId, double x, double y) {
    // Child order is drawing order: later children cover earlier ones. The back must therefore
    // come before the icon, the amount and the plus.
    Json children = Json::array();
    // The press area is a fully transparent image, 110 high against the pill's 84, which makes the
    // pill easier to hit. It lies beneath the pill, yet still gets the press because everything
    // drawn above it ignores touches.
    if (!buttonId.empty())
        children.push_back(WithId(Node("btn_" + name, Json::array({Rect(300, 110, 0, 0), {{"type", "Image"}, {"color", "#00000000"}},
                                                                    {{"type", "Button"}}})),
                                  buttonId));
    children.push_back(Node("Back", Json::array({Rect(300, 84, 0, 0), Sliced("UI/Kit/pill", {32, 28, 32, 28})})));
    children.push_back(Icon("Icon", icon, iconSize, iconSize, -115, 0));
    children.push_back(WithId(Node("Value", Json::array({Rect(170, 84, 0, 0), Label("0", 44, "#FFFFFF", "#0B1224", 4, "Display", false)})),
                              valueId));
    // The plus is only a picture; the transparent button handles the press. Both depend on
    // buttonId, so a pill without a shop button shows no plus either.
    if (!buttonId.empty()) children.push_back(Icon("Plus", "UI/Kit/pill_plus", 52, 54, 120, 0));
    return Node(name, Json::array({Rect(300, 84, x, y)}), children);
}

// A stacked screen: the panel's root (inactive, shrunk: the panel stack pops it in), the dim
// background as its first child and the content, which pops in, as that child's first child.
Json Panel(const std::string& name, Json panelComponent, double contentW, double contentH, Json content) {
    // The root is written out instead of going through Node, because it also needs "active" and
    // "scale". The dim stretches over the whole screen while the content keeps its fixed size in
    // the middle. The dim's colour ends in alpha 00, so it starts out invisible.
    return {{"name", name},
            {"active", false},
            {"scale", 0},
            {"components", Json::array({Stretch(), std::move(panelComponent)})},
            {"children", Json::array({Node("Dim", Json::array({Stretch(), {{"type", "Image"}, {"color", "#05080F00"}}}),
                                           Json::array({Node("Content", Json::array({Rect(contentW, contentH, 0, 0)}),
                                                             std::move(content))}))})}};
}

// Goes first in a content list, since anything listed before it would be hidden behind it.
Json Card(double w, double h, double y = 0) {
    return Node("Card", Json::array({Rect(w, h, 0, y), Sliced("UI/Kit/panel", {52, 56, 52, 52})}));
}

// --- The fight's screens -------------------------------------------------------------------------

Json NoBulletPanel() {
    // Each "@" value needs a node with that id in the content below. The keys and ids do not
    // always share a name: btn_Use points to "rocket".
    Json panel = {{"type", "BossNoBulletPanel"}, {"TopCoinText", "@coin"}, {"TopDiamondText", "@diamond"},
                  {"btn_Close", "@close"},       {"btn_Use", "@rocket"},  {"btn_Gatling", "@gatling"}};
    // Offsets count from the middle of the content. The card spans 530 to -530, and the title at
    // 500 straddles its top edge. The buttons stack downwards without touching: gatling 100 to
    // -80, rocket -110 to -270, give up -315 to -445. The balances pass an empty button id, so
    // they only show amounts.
    Json content = Json::array(
        {Card(900, 1060),
         Title("OUT OF BULLETS", "ribbon_red", "#6B1410", 500),
         Balance("Coins", "UI/Icons/coin", 70, "coin", "", -165, 330),
         Balance("Diamonds", "UI/Icons/diamond", 60, "diamond", "", 165, 330),
         Node("Message", Json::array({Rect(780, 150, 0, 190),
                                      Label("The boss is still standing.\nTry again from where this fight began!", 42, "#24324F",
                                            "#FFFFFF", 0, "BodyBold", false)})),
         Button("btn_Gatling", "gatling", "green", 720, 180, 0, 10,
                Json::array({Icon("Icon", "UI/Icons/gatling", 120, 120, -250, 6), Caption("GATLING GUN", 64, "#174F10", 500, 180, 60),
                             VideoBadge(334, 70)})),
         Button("btn_Use", "rocket", "orange", 720, 160, 0, -190,
                Json::array({Icon("Icon", "UI/Icons/rocket", 110, 110, -250, 6), Caption("USE THE ROCKET", 56, "#6E2E00", 500, 160, 60)})),
         Button("btn_Close", "close", "grey", 420, 130, 0, -380, Json::array({Caption("GIVE UP", 52, "#3A4252", 420, 130)}))});
    // The 980 x 1260 content reaches 630 above its centre, enough for the title, whose node ends
    // at 585.
    return Panel("BossNoBulletPanel", panel, 980, 1260, content);
}

Json EscapedPanel() {
    // Most values are "@" references to nodes built below; BoxList instead holds sprite paths, so
    // it has no matching nodes. Renaming an id further down means changing it here too.
    Json panel = {{"type", "BossEscapedPanel"},
                  {"btn_Close", "@close"},
                  {"btn_Keep", "@keep"},
                  {"btn_AddCoin", "@addcoin"},
                  {"btn_AddDiamond", "@adddiamond"},
                  {"TopCoinText", "@coin"},
                  {"TopDiamondText", "@diamond"},
                  {"Icon", "@poster"},
                  {"CollectFill", "@fill"},
                  {"CurrentCollectText", "@current"},
                  {"TotalCollectText", "@total"},
                  {"Name", "@name"},
                  {"BoxImage", "@box"},
                  {"BoxCount", "@boxcount"},
                  {"RewardCount", "@reward"},
                  {"BoxList", Json::array({"UI/Icons/box_gold", "UI/Icons/box_silver", "UI/Icons/box_iron"})},
                  {"DesText", "@des"}};
    // The bar and its numbers share the centre x 20. The fill is 548 x 42 inside a 560 x 56 frame,
    // leaving a rim of 6 at the sides and 7 above and below. The current count is right-aligned
    // and ends at x 20, the total is left-aligned and starts at 22, so they read as one "0/0"
    // however many digits either has.
    Json stars = Node("Stars", Json::array({Rect(640, 90, 0, -150)}),
                      Json::array({Node("Back", Json::array({Rect(560, 56, 20, 0), Sliced("UI/Kit/bar_frame", {28, 24, 28, 24})})),
                                   WithId(Node("Fill", Json::array({Rect(548, 42, 20, 0),
                                                                    {{"type", "Image"}, {"color", "#FFFFFF"}, {"raycastTarget", false},
                                                                     {"sprite", "UI/Kit/bar_fill_yellow"}, {"imageType", "Sliced"},
                                                                     {"border", Json::array({16, 16, 16, 16})}}})),
                                          "fill"),
                                   Icon("Star", "UI/Icons/star_full", 90, 86, -280, 4),
                                   WithId(Node("Current", Json::array({Rect(200, 60, -80, 0),
                                                                       {{"type", "Text"}, {"text", "0"}, {"fontSize", 40},
                                                                        {"alignment", "MiddleRight"}, {"color", "#FFFFFF"},
                                                                        {"raycastTarget", false}, {"font", "Display"},
                                                                        {"outlineColor", "#0B1224"}, {"outlineWidth", 4}}})),
                                          "current"),
                                   WithId(Node("Total", Json::array({Rect(200, 60, 122, 0),
                                                                     {{"type", "Text"}, {"text", "/0"}, {"fontSize", 40},
                                                                      {"alignment", "MiddleLeft"}, {"color", "#FFFFFF"},
                                                                      {"raycastTarget", false}, {"font", "Display"},
                                                                      {"outlineColor", "#0B1224"}, {"outlineWidth", 4}}})),
                                          "total")}));
    // The box covers x -80 to 20 and its count 5 to 95 and lower down, so the count overlaps the
    // box's lower right corner. It is listed after the box to be drawn over it. Box picture, count
    // and coins have ids because the panel component refers to them.
    Json reward = Node("Reward", Json::array({Rect(640, 130, 0, -265), Sliced("UI/Kit/inset", {30, 30, 30, 30})}),
                       Json::array({Node("Label", Json::array({Rect(220, 60, -200, 0), Label("REWARD", 38, "#FFFFFF", "#0B1224", 4)})),
                                    WithId(Icon("Box", "UI/Icons/box_iron", 100, 100, -30, 4), "box"),
                                    WithId(Node("BoxCount", Json::array({Rect(90, 60, 50, -20), Label("X3", 36, "#FFFFFF", "#0B1224", 4)})),
                                           "boxcount"),
                                    Icon("Coin", "UI/Icons/coin", 70, 70, 130, 0),
                                    WithId(Node("Coins", Json::array({Rect(150, 60, 230, 0), Label("0", 44, "#FFD85A", "#4A2A00", 4)})),
                                           "reward")}));
    // Order matters in two places: "ESCAPED" follows the poster it is stamped across, and the
    // close button comes last because its top, at 536, reaches over the ribbon, which starts at
    // 515. The close button's left edge at 340 also stays clear of the diamond pill, which ends at
    // 315.
    Json content = Json::array(
        {Card(900, 1240, -20),
         Title("BOSS ESCAPED", "ribbon_red", "#6B1410", 590),
         Balance("Coins", "UI/Icons/coin", 70, "coin", "addcoin", -165, 430),
         Balance("Diamonds", "UI/Icons/diamond", 60, "diamond", "adddiamond", 165, 430),
         WithId(Icon("Poster", "UI/Wanted/wantedbg_1", 300, 400, 0, 150), "poster"),
         Node("Escaped", Json::array({Rect(360, 90, 0, 150), Label("ESCAPED", 72, "#FF5A4A", "#4A0E0A", 8)})),
         WithId(Node("Name", Json::array({Rect(600, 70, 0, -80), Label("", 52, "#FFFFFF", "#0B1224", 5)})), "name"),
         stars,
         reward,
         WithId(Node("DesText", Json::array({Rect(800, 70, 0, -375), Label("", 42, "#C0282A", "#FFFFFF", 0, "BodyBold", false)})),
                "des"),
         Button("btn_Keep", "keep", "green", 560, 160, 0, -505, Json::array({Caption("CONTINUE", 64, "#174F10", 560, 160)})),
         WithId(Node("btn_Close", Json::array({Rect(110, 112, 395, 480), {{"type", "Image"}, {"sprite", "UI/Kit/button_close"},
                                                                          {"color", "#FFFFFF"}},
                                               {{"type", "Button"}}})),
                "close")});
    return Panel("BossEscapedPanel", panel, 980, 1400, content);
}

// --- The scenes ------------------------------------------------------------------------------------

// The fight's stage, in world units: the ground across the screen, the hero's ledge on the left,
// the boss's walk below it.
constexpr double Ground = -8;
// Size of the boss at its two entry points. BossScene passes it negated for the right one, which
// mirrors the figure.
constexpr double BossScale = 1.5;

// An empty named object that marks a place in the scene. A negative scale flips it left to right.
Json Point(const std::string& name, double x, double y, double scale = 1) {
    Json p = {{"name", name}, {"position", Pt(x, y)}};
    // Only x keeps the sign: -1.5 becomes (-1.5, 1.5, 1), mirrored but still upright. At the
    // default of 1 the key is left out.
    if (scale != 1) p["scale"] = Pt(scale, std::abs(scale), 1);
    return p;
}

Json BossScene(const std::string& tile) {
    // The fight's own screens join the ones a fight can end with; the bar and the timer show, and
    // the HUD's retry (which would leave for a normal level) is not offered here.
    Json panels = Json::array({{{"template", "Prefabs/UI/PassChapterPanel"}, {"id", "passchapter"}},
                               {{"template", "Prefabs/UI/BossNoBulletPanel"}, {"id", "nobullet"}},
                               {{"template", "Prefabs/UI/BossEscapedPanel"}, {"id", "escaped"}},
                               {{"template", "Prefabs/UI/ReturnPanel"}, {"id", "returnpanel"}},
                               {{"template", "Prefabs/UI/TipsPanel"}, {"id", "tips"}},
                               {{"template", "Prefabs/UI/Tips2Panel"}, {"id", "tips2"}}});
    // Overrides are keyed by the object's path inside the level base, so renaming an object there
    // means changing its key here. Components are keyed by type in an override, whereas a node
    // lists them in an array with a "type" field. PanelList must name the same six ids that the
    // panels above carry.
    Json overrides = {
        {"CreatShooter", {{"position", Pt(-4.9, -3.2)}}},
        {"UIManager", {{"components", {{"UIManager", {{"PanelList", Json::array({"@passchapter", "@nobullet", "@escaped", "@returnpanel",
                                                                                "@tips", "@tips2"})}}}}}}},
        {"UIManager/PanelTemplates", {{"children", panels}}},
        // The bar sits below the bullet row of the fight, its label clear of both.
        {"UIManager/BossGroup", {{"active", true}, {"components", {{"RectTransform", {{"anchoredPosition", Pt(0, -400)}}}}}}},
        {"UIManager/BossGroup/BossLabel", {{"components", {{"RectTransform", {{"anchoredPosition", Pt(-300, 64)}}}}}}},
        {"UIManager/TopBar/btn_Retry", {{"active", false}}}};
    // The hero's position of (-4.9, -3.2) lies on the ledge's top edge, which runs from x -7 to
    // -3.6 at y -3.2; moving one means moving the other. All the boss's points share the y of the
    // ground's top, so changing Ground moves them together. The walk from -3 to 5 stays right of
    // the ledge, and the escape points at 9.5 lie farther out than the entries at 8.5.
    Json level = Json::array(
        {TerrainObject({"Ground", {{-7, -12}, {7, -12}, {7, Ground}, {-7, Ground}}}, tile),
         TerrainObject({"Ledge", {{-7, -4.2}, {-4.0, -4.2}, {-3.6, -3.6}, {-3.6, -3.2}, {-7, -3.2}}}, tile),
         // The boss walks in from one of these, off the screen, facing the stage.
         Point("BossLeft", -8.5, Ground, BossScale), Point("BossRight", 8.5, Ground, -BossScale),
         Point("LeftPoint", -3.0, Ground), Point("BossLeftTargetPos", -0.5, Ground), Point("BossRightTargetPos", 2.5, Ground),
         Point("RightPoint", 5.0, Ground), Point("LeftEscapePoint", -9.5, Ground), Point("RightEscapePoint", 9.5, Ground)});
    return {{"objects", Json::array({{{"template", LevelBasePrefab}, {"overrides", overrides}},
                                     {{"name", "Level"}, {"children", level}}})}};
}

Json BossStartScene() {
    // The references reach beyond the canvas: bossPos, bossParent and background are scene objects
    // listed next to it, while ad, enter and des sit inside the panel.
    Json panel = {{"type", "BossStartPanel"},  {"btn_Ad", "@ad"},       {"btn_Enter", "@enter"}, {"BossPos", "@bossPos"},
                  {"BossParent", "@bossParent"}, {"BackGround", "@background"}, {"DesText", "@des"}};
    // Heading is anchored to the top edge, Warning and Buttons to the bottom, so extra height on a
    // tall screen opens up in the middle, where the figures stand. Measured from the bottom, the
    // buttons cover 290 to 470 and the warning 520 to 630. Side by side, the two 460 wide buttons
    // at -240 and 240 leave a gap of 20.
    Json canvas = {
        {"name", "BossStartCanvas"},
        {"components", Json::array({{{"type", "RectTransform"}},
                                    {{"type", "Canvas"}, {"sortingOrder", -1}},
                                    {{"type", "CanvasScaler"}, {"referenceResolution", Pt(1080, 1920)}, {"matchWidthOrHeight", 0},
                                     {"screenMatchMode", "Expand"}}})},
        {"children",
         Json::array({Node(
             "BossStartPanel", Json::array({Stretch(), panel}),
             Json::array(
                 {Node("Heading", Json::array({{{"type", "RectTransform"}, {"anchorMin", Pt(0.5, 1)}, {"anchorMax", Pt(0.5, 1)},
                                                {"sizeDelta", Pt(980, 420)}, {"anchoredPosition", Pt(0, -630)}}}),
                       Json::array({Node("Chapter", Json::array({Rect(980, 100, 0, 165),
                                                                 Label("THE BOSS IS HERE", 64, "#FFFFFF", "#0E3570", 6)})),
                                    Node("Band", Json::array({Rect(940, 200, 0, 10), Sliced("UI/Kit/ribbon_red", {76, 0, 76, 0})}),
                                         Json::array({Node("Wanted", Json::array({Rect(700, 200, 0, 10),
                                                                                  Label("BOSS FIGHT", 120, "#FFD85A", "#4A0E0A", 12)}))})),
                                    Node("Rules", Json::array({Rect(980, 70, 0, -130),
                                                               Label("10 bullets, 60 seconds", 44, "#E8ECF5", "#0B1224", 4, "BodyBold", false)}))})),
                  Node("Warning",
                       Json::array({{{"type", "RectTransform"}, {"anchorMin", Pt(0.5, 0)}, {"anchorMax", Pt(0.5, 0)},
                                     {"sizeDelta", Pt(900, 110)}, {"anchoredPosition", Pt(0, 575)}},
                                    Sliced("UI/Kit/panel_dark", {52, 56, 52, 52})}),
                       Json::array({Icon("Star", "UI/Icons/star_full", 70, 67, -380, 0),
                                    WithId(Node("DesText", Json::array({Rect(740, 110, 30, 0),
                                                                        Label("", 42, "#FFD85A", "#0B1224", 4, "BodyBold", false)})),
                                           "des")})),
                  Node("Buttons",
                       Json::array({{{"type", "RectTransform"}, {"anchorMin", Pt(0.5, 0)}, {"anchorMax", Pt(0.5, 0)},
                                     {"sizeDelta", Pt(1000, 400)}, {"anchoredPosition", Pt(0, 380)}}}),
                       Json::array({Button("btn_Enter", "enter", "red", 460, 180, -240, 0,
                                           Json::array({Caption("FIGHT", 84, "#6B1410", 460, 180)})),
                                    Button("btn_Ad", "ad", "green", 460, 180, 240, 0,
                                           Json::array({Icon("Icon", "UI/Icons/gatling", 110, 110, -160, 6),
                                                        Caption("GATLING", 54, "#174F10", 320, 180, 35), VideoBadge(200, 66)}))}))}))})}};
    // BossPos and BossParent share one position and should move together; BossPos alone carries
    // the mirrored 2.5 scale. The HUD is placed here directly, so its override paths start at its
    // own children: "TopBar/btn_Retry", where the fight scene needs "UIManager/TopBar/btn_Retry".
    // LevelMessage is shrunk to nothing rather than switched off, so the object itself stays
    // active.
    return {{"objects",
             Json::array({{{"name", "Main Camera"},
                           {"tag", "MainCamera"},
                           {"position", Pt(0, 0, -10)},
                           {"components", Json::array({{{"type", "Camera"}, {"backgroundColor", "#5EB8F0"}}, {{"type", "CameraFOVFix"}}})}},
                          {{"name", "Background"},
                           {"id", "background"},
                           {"scale", 1.02},
                           {"components", Json::array({{{"type", "SpriteRenderer"}, {"sprite", "Background/Prairie"},
                                                        {"sortingLayerName", "Background"}}})}},
                          {{"name", "BossParent"}, {"id", "bossParent"}, {"position", Pt(1.4, -3.3)}},
                          {{"name", "CreatShooter"},
                           {"position", Pt(-4.0, -3.3)},
                           {"components", Json::array({{{"type", "CreatShooter"}, {"PlayerPos", "@playerPos"}}})},
                           {"children", Json::array({{{"name", "PlayerPos"}, {"id", "playerPos"}, {"scale", CharacterScale}}})}},
                          {{"name", "ComAudio"}, {"components", Json::array({{{"type", "ComAudio"}}})}},
                          // The boss faces the hero, large.
                          {{"name", "BossPos"}, {"id", "bossPos"}, {"position", Pt(1.4, -3.3)}, {"scale", Pt(-2.5, 2.5, 1)}},
                          canvas,
                          {{"template", HudPrefab},
                           {"overrides",
                            {{"BulletBar", {{"active", false}}},
                             {"VideoButtons", {{"active", false}}},
                             {"TopBar/btn_Retry", {{"active", false}}},
                             // The HUD shows the level banner outside the fight; the intro names no level.
                             {"LevelMessage", {{"scale", 0}}}}}}})}};
}

} // namespace

void AddBossContent(ContentCatalog& out, const ContentInputs& inputs) {
    // One fight scene is built for all chapters, with the first chapter's tile as its ground. The
    // check has to come first because front() on an empty list is undefined; without chapters the
    // tile is "Grass".
    const std::string tile = inputs.chapters.empty() ? "Grass" : inputs.chapters.front().tile;
    // BossScene places this panel and the next by these exact paths, so a path changed here has to
    // change in its panel list as well.
    out.Add("Prefabs/UI/BossNoBulletPanel", NoBulletPanel(),
            "The screen of a boss fight whose bullets are gone while the boss lives, a panel of the fight's panel\n"
            "list: a new attempt with the gatling (after a video) or the rocket, or giving up. Its first child is\n"
            "the dim background and that child's first child the content, which pops in.\n"
            "Laid out for a 1080 x 1920 canvas. Made by tools/contentgen.");
    out.Add("Prefabs/UI/BossEscapedPanel", EscapedPanel(),
            "The screen after the boss has run off, a panel of the fight's panel list: the boss's poster marked\n"
            "escaped, the stars left after the escape's cost, what beating it pays, the top balances (their\n"
            "plus buttons open the shop) and the way back to the menu.\n"
            "Laid out for a 1080 x 1920 canvas. Made by tools/contentgen.");
    // The only one of the four entries that depends on the inputs, through the terrain tile.
    out.Add("Scenes/Boss", BossScene(tile),
            "The boss fight: the level base (manager, HUD with the boss's bar and timer, sound service), the\n"
            "hero on a ledge at the left and the ground the boss walks on, with its spawn, walk and escape\n"
            "points. The hero places the chapter's boss; the HUD dresses the scene for the chapter.\n"
            "Made by tools/contentgen.");
    out.Add("Scenes/BossStart", BossStartScene(),
            "The boss introduction: the chapter's background, its boss standing large (a picture only), the\n"
            "hero, the warning of what an escape costs, and the ways into the fight: FIGHT, or the gatling\n"
            "gun after a video. The level HUD is here for its panel list and top counters; its level parts\n"
            "are hidden. Laid out for a 1080 x 1920 canvas. Made by tools/contentgen.");
}

} // namespace content
