#include "CollectionArt.h"

#include <cmath>
#include <string>

namespace art {
namespace {

constexpr double Pi = 3.14159265358979323846;

Colour C(const char* hex) { return Colour::Hex(hex); }

const Colour White = C("#FFFFFF");
const Colour Shadow = C("#0A123040");

// A rarity's badge colours: the face, its lit top and the ink that outlines it. The faces are the
// rarity colours of the game's fragment counts, a little lifted so white figures read on them.
struct Rarity {
    const char* name;
    Colour face, light, ink;
};

const std::vector<Rarity>& Rarities() {
    static const std::vector<Rarity> rarities = {
        {"green", C("#1FC41F"), C("#8BF07A"), C("#0B4F0B")},
        {"blue", C("#12A6FF"), C("#8ED6FF"), C("#0A3D73")},
        {"purple", C("#B62CFF"), C("#DDA2FF"), C("#45107A")},
        {"gold", C("#FFB900"), C("#FFE67A"), C("#6A4000")},
        {"red", C("#D81A2E"), C("#FF8A8A"), C("#5E0810")},
    };
    return rarities;
}

std::vector<P> Hexagon(P c, double r) {
    std::vector<P> h;
    for (int i = 0; i < 6; ++i) {
        const double a = (90 + 60.0 * i) * Pi / 180;
        h.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return h;
}

std::vector<P> Star(P c, double outer, double inner) {
    std::vector<P> s;
    for (int i = 0; i < 10; ++i) {
        const double a = (90 + 36.0 * i) * Pi / 180, r = i % 2 ? inner : outer;
        s.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return s;
}

// A hexagon badge that holds the item's level in white figures.
Picture LevelBadge(const Rarity& r) {
    Picture p = Picture::Board({-36, -36}, {36, 36});
    p.Polygon(Hexagon({0, -3}, 33), Shadow);
    p.Polygon(Hexagon({0, 0}, 32), r.face, Outline{White, 5});
    p.Polygon(Hexagon({0, 0}, 24), std::nullopt, Outline{r.ink.WithAlpha(0x50), 3});
    p.Polygon({{-20, 10}, {0, 22}, {20, 10}, {14, 6}, {0, 14}, {-14, 6}}, r.light.WithAlpha(0xB0));
    return p;
}

// The second look still to come: a small violet medallion with a star, which the cell drops once
// the item wears its second skin.
Picture SecondSkinMark() {
    Picture p = Picture::Board({-30, -30}, {30, 30});
    p.Circle({0, -2}, 26, Shadow);
    p.Circle({0, 0}, 25, C("#6A2ED0"), Outline{White, 4});
    p.Polygon(Star({0, -1}, 16, 7), C("#FFD23A"), Outline{C("#36157A"), 2.5});
    p.Ellipse({-8, 12}, {8, 4}, White.WithAlpha(0x60));
    return p;
}

} // namespace

std::vector<KitPicture> CollectionPictures() {
    std::vector<KitPicture> pictures;
    for (const Rarity& r : Rarities())
        pictures.push_back({std::string("UI/Collection/level_") + r.name, LevelBadge(r), {},
                            std::string("the level badge of a ") + r.name + " item (drawn whole)"});
    pictures.push_back({"UI/Collection/second_skin", SecondSkinMark(), {},
                        "a cell's mark of the second look still to come (drawn whole)"});
    return pictures;
}

} // namespace art
