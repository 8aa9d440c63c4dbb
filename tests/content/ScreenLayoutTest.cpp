// Layout faults of every shipped screen on three screens (a 9:16 phone, a tall phone, a 3:4
// tablet): a text that runs out of its box or crowds another element, two buttons that overlap, a
// button too small for a thumb, a see-through shade that ends in a seam across the picture, an
// element that leaves the screen, and a level's character under the HUD. Each screen is checked in
// the moments the game shows it (the states below), laid out by the engine's UI exactly as the
// game lays it out, its texts measured in their own faces with their outlines and shadows.
//
// Thumb size: 44 points, a point being 1/160 inch. The 9:16 and tall phones are 360 points wide
// (2 and 3 pixels a point at 720 and 1080 pixels); the 3:4 screen is a tablet 768 points wide
// (1.25 pixels a point at 960). Canvas units become points through the canvas's scale on that
// screen; on the 720 x 1280 phone, with the 1080 x 1920 canvas, 44 points are 132 canvas units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/foundation/LoadManager.h"
#include "game/foundation/services/Language.h"
#include "game/level/CameraFOVFix.h"
#include "game/level/Enemy.h"
#include "game/level/GameTypes.h"
#include "game/menu/MenuTypes.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct ScreenSize {
    const char* name;
    eng::Vec2 pixels;
    float pixelsPerPoint;
};

const ScreenSize Screens[] = {
    {"720x1280", {720, 1280}, 2.0f},
    {"1080x2340", {1080, 2340}, 3.0f},
    {"960x1280", {960, 1280}, 1.25f},
};

constexpr float ThumbPoints = 44;
// Closer than this (canvas units), a text reads as touching its neighbour.
constexpr float TextGap = 8;
// Rounding of the layout and of the font's measure.
constexpr float Slack = 1;

// What the game shows of a screen at one moment: objects (paths from a checked root's own name,
// "/" between names) it shows or hides, and texts it writes (the longest the game writes there).
struct ScreenState {
    std::string name;
    std::vector<std::string> show;
    std::vector<std::string> hide;
    std::vector<std::pair<std::string, std::string>> texts;
    // Where the game moves an object to (its local y).
    std::vector<std::pair<std::string, float>> lifts;
};

// One shown thing: its bounds on the canvas (canvas units, y up, origin at the screen's centre).
struct Element {
    std::string path;
    eng::UiRect bounds;
    const eng::GameObject* object = nullptr;
    bool image = false;
    bool text = false;
    bool button = false;
    bool shade = false;  // a see-through plain colour, no picture
    eng::UiRect letters;  // a text's lines
    eng::UiRect ink;      // the same with their outline and shadow, as drawn
    eng::TextAnchor alignment = eng::TextAnchor::UpperLeft;
};

// A right-aligned text whose box meets a left-aligned one on the same line reads as one phrase
// with it ("12" and "/15").
bool Joined(const Element& a, const Element& b) {
    auto column = [](const Element& e) { return static_cast<int>(e.alignment) % 3; };
    auto meets = [](const Element& l, const Element& r) {
        return std::abs(l.bounds.xMax() - r.bounds.xMin()) <= Slack &&
               std::abs(l.bounds.center().y - r.bounds.center().y) <= Slack;
    };
    return (column(a) == 2 && column(b) == 0 && meets(a, b)) || (column(b) == 2 && column(a) == 0 && meets(b, a));
}

bool IsAncestor(const eng::GameObject* a, const eng::GameObject* b) {
    for (const eng::GameObject* p = b->parent(); p; p = p->parent())
        if (p == a) return true;
    return false;
}

float Gap(const eng::UiRect& a, const eng::UiRect& b) {
    const float dx = std::max({0.0f, a.xMin() - b.xMax(), b.xMin() - a.xMax()});
    const float dy = std::max({0.0f, a.yMin() - b.yMax(), b.yMin() - a.yMax()});
    if (a.Overlaps(b)) return -1;
    return std::max(dx, dy);
}

bool Inside(const eng::UiRect& inner, const eng::UiRect& outer) {
    return inner.xMin() >= outer.xMin() - Slack && inner.xMax() <= outer.xMax() + Slack &&
           inner.yMin() >= outer.yMin() - Slack && inner.yMax() <= outer.yMax() + Slack;
}

std::string Describe(const eng::UiRect& r) {
    std::ostringstream s;
    s << "[" << std::lround(r.xMin()) << ".." << std::lround(r.xMax()) << " x " << std::lround(r.yMin()) << ".."
      << std::lround(r.yMax()) << "]";
    return s.str();
}

// The object at `path`, whose first name is one of `roots`.
eng::GameObject* FindPath(const std::vector<eng::GameObject*>& roots, const std::string& path) {
    std::stringstream parts(path);
    std::string first;
    std::getline(parts, first, '/');
    eng::GameObject* at = nullptr;
    for (eng::GameObject* root : roots)
        if (root->name() == first) at = root;
    if (!at) return nullptr;
    for (std::string name; std::getline(parts, name, '/');) {
        eng::GameObject* next = nullptr;
        for (eng::GameObject* child : at->Children())
            if (child->name() == name) next = child;
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

class ScreenLayoutTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Paths::SetPersistentDataPath(data.str());
        eng::Resources::SetRoot(RICOCHET_ASSET_DIR);
        eng::RegisterEngineTypes();
        RegisterGameTypes();
        RegisterMenuTypes();
        renderer = eng::Renderer::Headless(64, 64);
        fonts = std::make_unique<eng::TextRenderer>(*renderer);
        eng::UiSystem::Get().SetTextMeasure(
            [this](std::string_view s, int px, const std::string& face) { return fonts->MeasureFace(s, px, face); });
    }
    void TearDown() override {
        eng::UiSystem::Get().SetTextMeasure(eng::UiSystem::FaceTextMeasure{});
        fonts.reset();
        renderer.reset();
        // Cached templates hold objects, which must go while the engine is up.
        eng::Resources::ClearCache();
        EngineFixture::TearDown();
    }

    // The faults of panels of the menu's panel list, each shown alone in each of its states.
    void MenuPanelFaults(const std::vector<struct PanelCase>& cases, std::vector<std::string>& faults);

    // Every fault of the subtrees `roots` (each laid out under its root canvas, all on one screen)
    // in `state`, on every screen.
    std::vector<std::string> Faults(const std::string& subject, const std::vector<eng::GameObject*>& roots,
                                    const ScreenState& state, const std::vector<std::string>& skip = {}) {
        std::vector<std::string> faults = Apply(subject, roots, state);
        for (const ScreenSize& screen : Screens) {
            eng::UiSystem::Get().SetScreenSize(screen.pixels);
            const std::string where = subject + " (" + state.name + ", " + screen.name + "): ";
            for (const std::string& f : Check(roots, screen, skip)) faults.push_back(where + f);
        }
        return faults;
    }

    // Puts the screens in `state`; what it names and is missing is a fault.
    static std::vector<std::string> Apply(const std::string& subject, const std::vector<eng::GameObject*>& roots,
                                          const ScreenState& state) {
        std::vector<std::string> faults;
        for (const std::string& path : state.show)
            if (eng::GameObject* go = Need(roots, path, subject, faults)) {
                go->SetActive(true);
                go->transform().SetLocalScale(eng::Vec3::One());
            }
        for (const std::string& path : state.hide)
            if (eng::GameObject* go = Need(roots, path, subject, faults)) go->SetActive(false);
        for (const auto& [path, value] : state.texts)
            if (eng::GameObject* go = Need(roots, path, subject, faults)) {
                if (eng::Text* t = go->GetComponent<eng::Text>()) t->text = value;
                else faults.push_back(subject + ": " + path + " has no Text");
            }
        for (const auto& [path, y] : state.lifts)
            if (eng::GameObject* go = Need(roots, path, subject, faults)) {
                eng::Vec3 p = go->transform().localPosition();
                go->transform().SetLocalPosition({p.x, y, p.z});
            }
        return faults;
    }

    static eng::GameObject* Need(const std::vector<eng::GameObject*>& roots, const std::string& path,
                                 const std::string& subject, std::vector<std::string>& faults) {
        eng::GameObject* go = FindPath(roots, path);
        if (!go) faults.push_back(subject + ": no object " + path);
        return go;
    }

    // Root canvases are centred on the screen; the scenes' canvases share one scaler setting, so
    // their units agree and their elements are checked against each other.
    std::vector<std::string> Check(const std::vector<eng::GameObject*>& roots, const ScreenSize& screen,
                                   const std::vector<std::string>& skip) {
        std::vector<Element> shown;
        float scale = 0;
        eng::UiRect screenRect;
        for (eng::GameObject* root : roots) {
            const eng::Canvas* canvas = nullptr;
            for (eng::GameObject* g = root; g && !canvas; g = g->parent())
                if (const eng::Canvas* c = g->GetComponent<eng::Canvas>()) canvas = &c->rootCanvas();
            if (!canvas) return {"no canvas above " + root->name()};
            const eng::RectTransform& canvasRect = *canvas->gameObject().GetComponent<eng::RectTransform>();
            if (scale > 0 && std::abs(scale - canvas->scaleFactor()) > 1e-4f)
                return {"canvases of different scales on one screen"};
            scale = canvas->scaleFactor();
            screenRect = canvasRect.rect();
            Gather(*root, "", canvasRect, scale, skip, shown);
        }
        const float unitsPerThumb = ThumbPoints * screen.pixelsPerPoint / scale;

        std::vector<std::string> faults;
        for (const Element& e : shown) {
            const eng::UiRect& drawn = e.text ? e.ink : e.bounds;
            if ((e.image || e.text) && !Inside(drawn, screenRect))
                faults.push_back(e.path + " leaves the screen: " + Describe(drawn) + " on " + Describe(screenRect));
            // A shade across the screen that stops short of its height draws a hard line through
            // the picture under it.
            if (e.shade && e.bounds.width >= screenRect.width - Slack &&
                (e.bounds.yMin() > screenRect.yMin() + Slack || e.bounds.yMax() < screenRect.yMax() - Slack))
                faults.push_back(e.path + " ends in a seam across the screen: " + Describe(e.bounds));
            if (e.text && !Inside(e.letters, e.bounds))
                faults.push_back(e.path + " overflows its box: text " + Describe(e.letters) + " in " + Describe(e.bounds));
            if (e.button && std::min(e.bounds.width, e.bounds.height) < unitsPerThumb - Slack)
                faults.push_back(e.path + " is smaller than a thumb: " + Describe(e.bounds) + ", needs " +
                                 std::to_string(std::lround(unitsPerThumb)) + " units");
        }
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = 0; j < shown.size(); ++j) {
                if (i == j) continue;
                const Element& a = shown[i];
                const Element& b = shown[j];
                if (a.button && b.button && i < j && a.bounds.Overlaps(b.bounds) && !IsAncestor(a.object, b.object) &&
                    !IsAncestor(b.object, a.object))
                    faults.push_back(a.path + " and " + b.path + " overlap: " + Describe(a.bounds) + ", " +
                                     Describe(b.bounds));
                if (!a.text) continue;
                // A text sits on a picture that holds all of it, or keeps clear of it; two texts keep
                // clear of each other.
                if (b.text && i < j && Gap(a.ink, b.ink) < TextGap && !Joined(a, b))
                    faults.push_back(a.path + " crowds " + b.path + ": " + Describe(a.ink) + ", " + Describe(b.ink));
                if (b.image && !Inside(a.ink, b.bounds) && Gap(a.ink, b.bounds) < TextGap && !Covered(shown, j, a))
                    faults.push_back(a.path + " crowds " + b.path + ": " + Describe(a.ink) + ", " + Describe(b.bounds));
            }
        return faults;
    }

    // The picture `shown[j]` is hidden around `text` by a later picture that holds the whole text
    // (a button's face over its lower lip, a ribbon over the card it crosses).
    static bool Covered(const std::vector<Element>& shown, size_t j, const Element& text) {
        for (size_t k = j + 1; k < shown.size(); ++k)
            if (shown[k].image && Inside(text.ink, shown[k].bounds)) return true;
        return false;
    }

    void Gather(eng::GameObject& go, const std::string& parentPath, const eng::RectTransform& canvasRect, float scale,
                const std::vector<std::string>& skip, std::vector<Element>& out) {
        if (!go.activeSelf()) return;
        const std::string path = parentPath.empty() ? go.name() : parentPath + "/" + go.name();
        if (std::find(skip.begin(), skip.end(), go.name()) != skip.end()) return;
        const eng::Vec3 s = go.transform().localScale();
        if (s.x == 0 || s.y == 0) return;  // collapsed: a closed panel, a title not grown in yet
        if (const eng::RectTransform* rt = go.GetComponent<eng::RectTransform>()) {
            Element e;
            e.path = path;
            e.object = &go;
            e.bounds = rt->BoundsRelativeTo(canvasRect);
            e.button = go.GetComponent<eng::Button>() != nullptr || go.name().rfind("btn_", 0) == 0;
            if (const eng::Image* image = go.GetComponent<eng::Image>(); image && image->enabled()) {
                e.image = image->color.a > 0.03f && !e.button;
                e.shade = e.image && image->color.a < 0.97f && image->sprite.empty();
            }
            if (const eng::Text* text = go.GetComponent<eng::Text>(); text && text->enabled() && text->color.a > 0.03f) {
                std::string plain;
                for (const auto& line : text->Lines()) {
                    if (!plain.empty()) plain += "\n";
                    for (const auto& run : line) plain += run.text;
                }
                if (plain.find_first_not_of(" \n") != std::string::npos) {
                    e.text = true;
                    e.alignment = text->alignment;
                    const eng::UiRect local = rt->rect();
                    const float onScreen = local.width > 0 ? e.bounds.width / local.width * scale : scale;
                    const int px = std::max(1, static_cast<int>(std::lround(text->fontSize * onScreen)));
                    const eng::Vec2 size = fonts->MeasureFace(plain, px, text->font) / scale;
                    e.letters = Align(e.bounds, size, text->alignment);
                    e.ink = e.letters;
                    // The outline and the shadow are drawn too; they may spill past the box's
                    // edge, not onto a neighbour.
                    const float o = text->outlineWidth * onScreen / scale;
                    e.ink = {e.ink.x - o, e.ink.y - o, e.ink.width + 2 * o, e.ink.height + 2 * o};
                    if (text->shadowColor.a > 0.03f) {
                        const eng::Vec2 d = text->shadowOffset * (onScreen / scale);
                        const eng::UiRect moved{e.ink.x + d.x, e.ink.y + d.y, e.ink.width, e.ink.height};
                        e.ink = eng::UiRect::MinMax({std::min(e.ink.xMin(), moved.xMin()), std::min(e.ink.yMin(), moved.yMin())},
                                                    {std::max(e.ink.xMax(), moved.xMax()), std::max(e.ink.yMax(), moved.yMax())});
                    }
                }
            }
            if (e.image || e.text || e.button) out.push_back(e);
        }
        for (eng::GameObject* child : go.Children()) Gather(*child, path, canvasRect, scale, skip, out);
    }

    static eng::UiRect Align(const eng::UiRect& box, eng::Vec2 size, eng::TextAnchor a) {
        const int i = static_cast<int>(a);
        const int col = i % 3, row = i / 3;  // UpperLeft .. LowerRight
        const float x = col == 0 ? box.xMin() : col == 1 ? box.center().x - size.x / 2 : box.xMax() - size.x;
        const float y = row == 0 ? box.yMax() - size.y : row == 1 ? box.center().y - size.y / 2 : box.yMin();
        return {x, y, size.x, size.y};
    }

    testsupport::TempDir data;
    std::unique_ptr<eng::Renderer> renderer;
    std::unique_ptr<eng::TextRenderer> fonts;
};

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "  " + l + "\n";
    return out;
}

// The panels of the level scenes, each as the stack shows it: grown in over the HUD.
struct PanelCase {
    std::string panel;
    std::vector<ScreenState> states;
};

void ScreenLayoutTest::MenuPanelFaults(const std::vector<PanelCase>& cases, std::vector<std::string>& faults) {
    for (const PanelCase& c : cases)
        for (const ScreenState& state : c.states) {
            eng::LogCapture log;
            ASSERT_TRUE(engine->Scenes().LoadSceneNow("Main")) << log.Text();
            eng::GameObject* menu = eng::Find("MainCanvas");
            ASSERT_NE(menu, nullptr);
            eng::GameObject* templates = FindPath({menu}, "MainCanvas/PanelTemplates");
            ASSERT_NE(templates, nullptr);
            eng::GameObject* panel = FindPath({menu}, "MainCanvas/PanelTemplates/" + c.panel);
            ASSERT_NE(panel, nullptr) << c.panel << " is not in the menu's panel list";
            templates->SetActive(true);
            for (eng::GameObject* other : templates->Children()) other->SetActive(other == panel);
            panel->transform().SetLocalScale(eng::Vec3::One());
            ScreenState own = state;
            for (auto* list : {&own.show, &own.hide}) for (auto& p : *list) p = c.panel + "/" + p;
            for (auto& t : own.texts) t.first = c.panel + "/" + t.first;
            for (const std::string& f : Faults(c.panel, {panel}, own)) faults.push_back(f);
        }
}

// The longest texts the game writes: money as "999.99K", the longest boss name, a chapter's
// star requirement and reward.
const std::vector<std::pair<std::string, std::string>> TopCounters = {
    {"Dim/Content/TopCoin/Value", "999.99K"}, {"Dim/Content/TopDiamond/Value", "999.99K"}};

std::vector<std::pair<std::string, std::string>> With(std::vector<std::pair<std::string, std::string>> a,
                                                      const std::vector<std::pair<std::string, std::string>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<PanelCase>& PanelCases() {
    static const std::vector<PanelCase> cases = {
        {"VictoryPanel",
         {{"stars flown, reward shown",
           {"Dim/Content/DownObj", "Dim/Content/DownObj/Box1", "Dim/Content/DownObj/Key1"},
           {},
           With(TopCounters, {{"Dim/Content/ChapterBlock/Name", "Torvald"},
                              {"Dim/Content/ChapterBlock/CurrentCollectText", "24"},
                              {"Dim/Content/ChapterBlock/TotalCollectText", "/24"},
                              {"Dim/Content/ChapterBlock/FlyTextAnchor/FlyText", "+3"},
                              {"Dim/Content/ChapterBlock/BoxCount", "X3"},
                              {"Dim/Content/ChapterBlock/RewardCount", "5000"},
                              {"Dim/Content/DownObj/RewardBand/CoinCountText", "960"},
                              {"Dim/Content/DownObj/RewardBand/DiamondCountText", "10"}}),
           {{"Dim/Content/ChapterBlock/FlyTextAnchor/FlyText", 144}}}}},
        {"FailPanel", {{"shown", {}, {}, {}, {}}}},
        {"HostageDiePanel", {{"shown", {}, {}, {}, {}}}},
        {"RetryPanel", {{"shown", {}, {}, {}, {}}}},
        {"ReturnPanel", {{"shown", {}, {}, {}, {}}}},
        {"RatePanel", {{"shown", {}, {}, {}, {}}}},
        {"PassChapterPanel",
         {{"stamped",
           {},
           {},
           With(TopCounters, {{"Dim/Content/Progress/CurrentCollectText", "24"},
                              {"Dim/Content/Progress/TotalCollectText", "/24"},
                              {"Dim/Content/Reward/BoxCount", "X3"},
                              {"Dim/Content/Reward/RewardCount", "5000"}}),
           {}}}},
        {"TipsPanel", {{"shown", {}, {}, {{"Text", Language::AdNotReady}}, {}}}},
        {"Tips2Panel", {{"shown", {}, {}, {{"Text", Language::NoNet}}, {}}}},
        {"OpenBoxRewardPanel",
         {{"opening", {}, {}, {}, {}},
          {"revealed",
           {"Dim/Content/btn_Double", "Dim/Content/btn_Get", "Dim/Content/CoinImage", "Dim/Content/Effect1",
            "Dim/Content/Effect2"},
           {"Dim/Content/Box"},
           {},
           {}}}},
    };
    return cases;
}

TEST_F(ScreenLayoutTest, EveryPanelOfTheLevelScenesFitsEveryScreen) {
    std::vector<std::string> faults;
    for (const PanelCase& c : PanelCases())
        for (const ScreenState& state : c.states) {
            eng::LogCapture log;
            LoadScene("Panels", [](eng::Scene&) {});
            const eng::GameObject* hudTemplate = eng::Resources::LoadTemplate("Prefabs/UI/UIManager");
            ASSERT_NE(hudTemplate, nullptr) << log.Text();
            eng::GameObject* hud = eng::Instantiate(*hudTemplate);
            eng::GameObject* templates = FindPath({hud}, hud->name() + "/PanelTemplates");
            ASSERT_NE(templates, nullptr);
            templates->SetActive(true);
            eng::GameObject* panel = FindPath({hud}, hud->name() + "/PanelTemplates/" + c.panel);
            ASSERT_NE(panel, nullptr) << c.panel << " is not in the HUD's panel list";
            for (eng::GameObject* other : templates->Children()) other->SetActive(other == panel);
            panel->SetActive(true);
            panel->transform().SetLocalScale(eng::Vec3::One());
            ScreenState own = state;
            for (auto* list : {&own.show, &own.hide}) for (auto& p : *list) p = c.panel + "/" + p;
            for (auto& t : own.texts) t.first = c.panel + "/" + t.first;
            for (auto& l : own.lifts) l.first = c.panel + "/" + l.first;
            for (const std::string& f : Faults(c.panel, {panel}, own)) faults.push_back(f);
        }
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << Join(faults);
}

// The reward screens of the main menu's panel list, each in its moments, grown in over the menu;
// and the menu's free-coin button while it cools down.
TEST_F(ScreenLayoutTest, EveryRewardScreenOfTheMenuFitsEveryScreen) {
    const std::vector<PanelCase> cases = {
        {"StorePanel",
         {{"counted up",
           {},
           {},
           {{"Dim/Content/TopCoin/Value", "999.99K"},
            {"Dim/Content/TopDiamond/Value", "99999"},
            {"Dim/Content/Pack1/Count", "6000"},
            {"Dim/Content/Pack1/btn_Two/Price", "99.5"},
            {"Dim/Content/Pack2/Count", "6000"},
            {"Dim/Content/Pack2/btn_Three/Price", "100"}},
           {}}}},
        {"DailyPanel",
         {{"open", {"Dim/Content/SignInPool/Day1/bg/daybg/today"}, {}, {{"Dim/Content/DayRibbon/DayText", "Day-7"}}, {}},
          {"claimed",
           {"Dim/Content/text_Welcome", "Dim/Content/SignInPool/Day7/bg/daybg/today"},
           {"Dim/Content/btn_SignIn", "Dim/Content/btn_Double"},
           {},
           {}}}},
        {"TaskPanel",
         {{"counting", {}, {}, {}, {}},
          {"complete",
           {"Dim/Content/AdRow/AdObj/btn_AdGet", "Dim/Content/LevelRow/LevelObj/btn_LevelGet"},
           {"Dim/Content/AdRow/AdObj/AdUndone", "Dim/Content/LevelRow/LevelObj/LevelUndone"},
           {},
           {}},
          {"cooling down",
           {"Dim/Content/AdRow/AdTimeObj", "Dim/Content/LevelRow/LevelTimeObj"},
           {"Dim/Content/AdRow/AdObj", "Dim/Content/LevelRow/LevelObj"},
           {{"Dim/Content/AdRow/AdTimeObj/ClockWell/Text", "Start again: 23:59:59"},
            {"Dim/Content/LevelRow/LevelTimeObj/ClockWell/Text", "Start again: 23:59:59"}},
           {}}}},
        {"BoxPanel",
         {{"badges up",
           {"Dim/Content/GoldColumn/Well/GoldBoxRedPoint", "Dim/Content/GoldColumn/Key/GoldKeyRedPoint",
            "Dim/Content/SilverColumn/Well/SilverBoxRedPoint", "Dim/Content/SilverColumn/Key/SilverKeyRedPoint",
            "Dim/Content/IronColumn/Well/IronBoxRedPoint", "Dim/Content/IronColumn/Key/IronKeyRedPoint"},
           {},
           {{"Dim/Content/GoldColumn/GoldCount", "[X999]"},
            {"Dim/Content/GoldColumn/Key/GoldKeyCount", "X999"},
            {"Dim/Content/SilverColumn/SilverCount", "[X999]"},
            {"Dim/Content/SilverColumn/Key/SilverKeyCount", "X999"},
            {"Dim/Content/IronColumn/IronCount", "[X999]"},
            {"Dim/Content/IronColumn/Key/IronKeyCount", "X999"}},
           {}}}},
        {"RewardPanel",
         {{"diamonds", {"Dim/Content/OrangeEffect", "Dim/Content/DiamondView"}, {}, {{"Dim/Content/DiamondView/GoldDiamondText", "100"}}, {}},
          {"coins", {"Dim/Content/BlueEffect", "Dim/Content/IronCoinView"}, {}, {{"Dim/Content/IronCoinView/IronCoinText", "5000"}}, {}},
          {"fragments", {"Dim/Content/OrangeEffect", "Dim/Content/FragmentView"}, {}, {{"Dim/Content/FragmentView/FragmentText", "1000"}}, {}}}},
        {"GunMessagePanel",
         {{"owned, level 3",
           {"Dim/Content/MessageObj", "Dim/Content/RightPoint", "Dim/Content/LeftPoint", "Dim/Content/Well/RightBtn"},
           {"Dim/Content/UpGradeBtn"},
           {{"Dim/Content/TitleBar/Name", "Skyburner"},
            {"Dim/Content/MessageObj/Des", "Skyburner"},
            {"Dim/Content/Fragments/CurrentFragmentText", "999.99K/1.60K"},
            {"Dim/Content/Well/LevelImage/LevelText", "99"}},
           {}},
          {"offer", {"Dim/Content/BuyDiamond"}, {"Dim/Content/SelectBtn", "Dim/Content/UpGradeBtn"}, {{"Dim/Content/BuyDiamond/Label", "2000"}}, {}}}},
        {"HeroMessagePanel",
         {{"converted",
           {"Dim/Content/MessageObj"},
           {"Dim/Content/SelectBtn", "Dim/Content/Fragments"},
           {{"Dim/Content/TitleBar/Name", "Torvald"},
            {"Dim/Content/Des", "You have the hero, and the income has been converted into 3000 gold coins"}},
           {}},
          {"offer", {"Dim/Content/BuyCoin"}, {"Dim/Content/SelectBtn", "Dim/Content/UpGradeBtn"}, {{"Dim/Content/BuyCoin/Label", "2000"}}, {}}}},
        {"FragmentPanel",
         {{"heroes",
           {"Dim/Content/Pools/HeroFrament/RedPool/Merge"},
           {"Dim/Content/Pools/HeroFrament/RedPool/NotYet"},
           {{"Dim/Content/Pools/HeroFrament/RedPool/Text", "999.99K/1.60K"},
            {"Dim/Content/Pages/HeroPage/GreenRow/Count", "99999"},
            {"Dim/Content/Pages/HeroPage/GreenRow/BuyBtn/Price", "999.99K"}},
           {}},
          {"guns",
           {"Dim/Content/Pools/GunFrament", "Dim/Content/Pages/GunPage", "Dim/Content/Pages/GunPage/RedRow/GreyBtn"},
           {"Dim/Content/Pools/HeroFrament", "Dim/Content/Pages/HeroPage"},
           {},
           {}}}},
        {"LoginRewardPanel",
         {{"offered", {}, {}, {}, {}},
          {"claimed",
           {"Dim/Content/Day1/Day1LingQvGuo", "Dim/Content/Day2/Day2LingQvGuo", "Dim/Content/Day3/Day3LingQv",
            "Dim/Content/btn_Ad/GreyBtn"},
           {"Dim/Content/Day1/Day1LingQv"},
           {},
           {}}}},
    };
    std::vector<std::string> faults;
    MenuPanelFaults(cases, faults);
    {
        eng::LogCapture log;
        ASSERT_TRUE(engine->Scenes().LoadSceneNow("Main")) << log.Text();
        eng::GameObject* widget = FindPath({eng::Find("MainCanvas")}, "MainCanvas/LeftColumn/FreeCoins");
        ASSERT_NE(widget, nullptr) << "the menu has no free-coin button";
        const ScreenState cooling{"cooling down",
                                  {"FreeCoins/btn_GetFreeCoin/GreyBg"},
                                  {},
                                  {{"FreeCoins/FreeCoinTimeText", "99:59:59"}, {"FreeCoins/Plate/FreeCoinCountText", "800"}},
                                  {}};
        for (const std::string& f : Faults("FreeCoins", {widget}, cooling)) faults.push_back(f);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << Join(faults);
}

// The gun and hero lists with their longest texts: a full count, a countdown of days, the longest
// names and fragment counts in thousands on the grid's cell and on the offer cell.
TEST_F(ScreenLayoutTest, TheCollectionListsOfTheMenuFitEveryScreen) {
    auto listCase = [](const std::string& panel, const std::string& cell, const std::string& offer,
                       const std::string& name) {
        const std::string c = "Dim/Content/List/ViewArea/Content/" + cell + "/";
        const std::vector<std::pair<std::string, std::string>> texts = {
            {"Dim/Content/CountText", "[<color=#FFB900>16</color>/16]"},
            {"Dim/Content/Clock/ActiveTimeText", "71:59:59"},
            {c + "Name", name},
            {c + "LevelImage/LevelText", "99"},
            {c + "Fragments/CurrentFragmentText", "999.99K"},
            {c + "Fragments/TotalFragmentText", "/1.60K"},
            {"Dim/Content/Offers/" + offer + "/Name", name},
            {"Dim/Content/Offers/" + offer + "/btn_Buy/PriceText", "2000"}};
        // The offers cover the slots' waiting line; a cell shows one of its three looks.
        const std::vector<std::string> offers = {"Dim/Content/Offers/" + offer};
        const std::vector<std::string> waiting = {"Dim/Content/SlotWaitCoins", "Dim/Content/SlotWaitDiamonds"};
        auto hidden = [&](std::vector<std::string> parts) {
            std::vector<std::string> out = waiting;
            for (const std::string& p : parts) out.push_back(c + p);
            return out;
        };
        return PanelCase{panel,
                         {{"owned", offers, hidden({"btn_Merge", "NotUnlockText", "btn_MaskObj"}), texts, {}},
                          {"mergeable", offers, hidden({"btn_Select", "btn_UpGrade", "NotUnlockText", "LevelImage", "Selected"}), texts, {}},
                          {"locked", offers, hidden({"btn_Select", "btn_UpGrade", "btn_Merge", "LevelImage", "Selected"}), texts, {}},
                          {"no offers", {}, {c + "btn_Merge", c + "NotUnlockText", c + "btn_MaskObj"}, texts, {}}}};
    };
    std::vector<std::string> faults;
    MenuPanelFaults({listCase("GunPanel", "GunIconItem", "ActiveGunIconItem", "Skyburner"),
                     listCase("TovikPanel", "HeroIconItem", "ActiveHeroIconItem", "Torvald")},
                    faults);
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << Join(faults);
}

// The scenes as shipped, with their HUD in the moments of play; the panels are checked above.
struct SceneCase {
    std::string scene;
    std::vector<ScreenState> states;
};

TEST_F(ScreenLayoutTest, EveryShippedSceneFitsEveryScreen) {
    std::vector<SceneCase> cases;
    // The level HUD in play: the level's banner and every video button up, the longest texts.
    const ScreenState play{"in play",
                           {"UIManager/LevelMessage", "UIManager/VideoButtons/NextParent", "UIManager/VideoButtons/btn_Grenade",
                            "UIManager/VideoButtons/btn_Props"},
                           {},
                           {{"UIManager/LevelMessage/LevelText", "LEVEL-100"},
                            {"UIManager/TopBar/TopCoin/Value", "999.99K"},
                            {"UIManager/TopBar/TopDiamond/Value", "999.99K"}},
                           {}};
    const ScreenState tutorial{"tutorial",
                               {"UIManager/LevelMessage", "UIManager/FirstGameMask", "UIManager/FirstGameMask/btn_Get",
                                "UIManager/UIGirdObj", "UIManager/VideoButtons/NextParent",
                                "UIManager/VideoButtons/btn_Grenade", "UIManager/VideoButtons/btn_Props"},
                               {},
                               {},
                               {}};
    const ScreenState gatling{"gatling in hand",
                              {"UIManager/EndlessIcon", "UIManager/GatlingRing", "UIManager/VideoButtons/btn_Galting"},
                              {},
                              {},
                              {}};
    for (const auto& entry : fs::directory_iterator(fs::path(RICOCHET_ASSET_DIR) / "Scenes")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        const bool level = !name.empty() && std::all_of(name.begin(), name.end(), ::isdigit);
        if (level) cases.push_back({name, {play, gatling}});
        else if (name == "NewChapteb")
            // The title grown in, under the HUD's level banner, which the HUD shows here too.
            cases.push_back({name,
                             {{"title shown",
                               {"NewChaptebCanvas/NewChaptebPanel/WenZi", "UIManager/LevelMessage"},
                               {},
                               {{"UIManager/LevelMessage/LevelText", "LEVEL-100"},
                                {"UIManager/TopBar/TopCoin/Value", "999.99K"},
                                {"UIManager/TopBar/TopDiamond/Value", "999.99K"}},
                               {}}}});
        else cases.push_back({name, {{"as shipped", {}, {}, {}, {}}}});
    }
    cases.push_back({"1", {tutorial}});
    std::sort(cases.begin(), cases.end(), [](const SceneCase& a, const SceneCase& b) { return a.scene < b.scene; });
    ASSERT_GE(cases.size(), 12u);
    std::vector<std::string> faults;
    for (const SceneCase& c : cases)
        for (const ScreenState& state : c.states) {
            eng::LogCapture log;
            ASSERT_TRUE(engine->Scenes().LoadSceneNow(c.scene)) << log.Text();
            std::vector<eng::GameObject*> roots;
            for (eng::Canvas* canvas : eng::FindObjectsOfType<eng::Canvas>())
                if (canvas->isRootCanvas()) roots.push_back(&canvas->gameObject());
            for (const std::string& f : Faults(c.scene, roots, state, {"PanelTemplates", "FlyReward"})) faults.push_back(f);
            // The loading screen shows one of its tips on each start: every one must fit.
            if (const LoadManager* loader = eng::FindObjectOfType<LoadManager>())
                for (const std::string& tip : loader->tips) {
                    const ScreenState withTip{"tip \"" + tip + "\"", {}, {}, {{"LoadCanvas/Tip/Line", tip}}, {}};
                    for (const std::string& f : Faults(c.scene, roots, withTip)) faults.push_back(f);
                }
        }
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << Join(faults);
}

// The level designs keep their enemies and hostages clear of the HUD in play, on every screen:
// a character stands about 2.1 units tall and 1.2 wide over its origin on the ground.
TEST_F(ScreenLayoutTest, EveryLevelKeepsItsCharactersClearOfTheHud) {
    const ScreenState play{"in play",
                           {"UIManager/VideoButtons/NextParent", "UIManager/VideoButtons/btn_Grenade",
                            "UIManager/VideoButtons/btn_Props", "UIManager/VideoButtons/btn_Galting"},
                           {"UIManager/LevelMessage"},
                           {},
                           {}};
    std::vector<std::string> faults;
    int levels = 0, characters = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(RICOCHET_ASSET_DIR) / "Scenes")) {
        const std::string name = entry.path().stem().string();
        if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
        ++levels;
        eng::LogCapture log;
        ASSERT_TRUE(engine->Scenes().LoadSceneNow(name)) << log.Text();
        eng::GameObject* hud = eng::Find("UIManager");
        ASSERT_NE(hud, nullptr) << name;
        for (const std::string& f : Apply(name, {hud}, play)) faults.push_back(f);
        for (const ScreenSize& screen : Screens) {
            eng::Screen::SetSize(static_cast<int>(screen.pixels.x), static_cast<int>(screen.pixels.y));
            eng::UiSystem::Get().SetScreenSize(screen.pixels);
            for (CameraFOVFix* fit : eng::FindObjectsOfType<CameraFOVFix>()) fit->FixFov();
            const eng::Camera* camera = eng::Camera::main();
            ASSERT_NE(camera, nullptr) << name;
            const eng::Canvas* canvas = hud->GetComponent<eng::Canvas>();
            const eng::RectTransform& canvasRect = *hud->GetComponent<eng::RectTransform>();
            std::vector<Element> shown;
            Gather(*hud, "", canvasRect, canvas->scaleFactor(), {"PanelTemplates", "FlyReward"}, shown);
            for (const Enemy* who : eng::FindObjectsOfType<Enemy>()) {
                ++characters;
                const eng::Vec3 foot = who->transform().position();
                const eng::Vec3 lo = camera->WorldToScreenPoint({foot.x - 0.6f, foot.y, 0});
                const eng::Vec3 hi = camera->WorldToScreenPoint({foot.x + 0.6f, foot.y + 2.1f, 0});
                // Screen pixels to the canvas's units, centred on the screen.
                const float k = canvas->scaleFactor();
                const eng::UiRect body = eng::UiRect::MinMax({(lo.x - screen.pixels.x / 2) / k, (lo.y - screen.pixels.y / 2) / k},
                                                             {(hi.x - screen.pixels.x / 2) / k, (hi.y - screen.pixels.y / 2) / k});
                for (const Element& e : shown)
                    if ((e.button || e.image || e.text) && e.bounds.Overlaps(body) && e.bounds.width < canvasRect.rect().width - Slack)
                        faults.push_back(name + " (" + screen.name + "): " + (who->ishostage ? "hostage " : "enemy ") +
                                         who->gameObject().name() + " " + Describe(body) + " under " + e.path);
            }
        }
    }
    eng::Screen::SetSize(eng::ReferenceWidth, eng::ReferenceHeight);
    EXPECT_GE(levels, 10);
    EXPECT_GT(characters, 0);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << Join(faults);
}

} // namespace
