/*
 * Turns the hero, gun and chapter tables into the full set of generated art: vector pictures as
 * JSON text, plus a manifest and a palette file that describe them. The tables are loaded first,
 * and the catalog's constructor then draws everything in one pass, with Add filing each picture's
 * text under its path and noting its size and pivot. The manifest is built alongside the drawing
 * and closed last, because its picture list is read from what Add has gathered. Nothing touches
 * the output folder until WriteFiles is given a map of relative paths to texts. Bad input, such as
 * an unreadable table, a repeated path or an unknown boss, throws, while a failed write comes back
 * as a message.
 */
#include "ArtCatalog.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "BackgroundArt.h"
#include "BodyPlan.h"
#include "CharacterArt.h"
#include "EffectArt.h"
#include "GunArt.h"
#include "PickupArt.h"
#include "PropArt.h"
#include "BreakablePropArt.h"
#include "MovablePropArt.h"
#include "Picture.h"
#include "CollectionArt.h"
#include "PosterArt.h"
#include "UiKitArt.h"
#include "common/PrettyJson.h"
#include "game/foundation/DataTable.h"

namespace art {
namespace {

using Json = nlohmann::ordered_json;

// Reads the whole file as raw bytes, with no newline translation, and throws when it cannot be
// opened.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The row type alone picks the table: it supplies the asset path, which has no extension, so
// ".json" is added here for the file while Parse gets the bare path.
template <class Row>
std::vector<Row> LoadRows(const std::filesystem::path& assetDir) {
    std::string asset(DataTable<Row>::AssetPath());
    return DataTable<Row>::Parse(ReadText(assetDir / (asset + ".json")), asset).dataArray;
}

// World units from picture units, kept to four places so the manifest reads cleanly.
double World(double pictureUnits) { return std::round(pictureUnits * 100) / 10000; }
// Gives a two-element [x, y] array in world units; 250 by -40 picture units becomes [2.5, -0.4].
Json WorldPoint(P p) { return Json::array({World(p.x), World(p.y)}); }
// Five decimal places, for pivots, which are shares of a picture's size and not lengths: one third
// is written as 0.33333.
double Fraction(double v) { return std::round(v * 100000) / 100000; }

// JSON written with small arrays and objects on one line, larger ones broken up.
std::string PrettyText(const Json& v) {
    std::string out;
    tooljson::AppendPretty(v, out, tooljson::LongLists::OneValuePerLine);
    return out + "\n";
}

// Describes the one skeleton that all characters share, which is why it takes no look or skin.
// Parts keep the order of BodyParts, and the drawing order travels separately in "order".
Json RigJson() {
    Json parts = Json::array();
    for (const PartSpec& s : BodyParts()) {
        P size = s.hi - s.lo;
        Json part;
        part["name"] = s.name;
        // A part without a parent gets an explicit null, so the key is present on every part.
        part["parent"] = s.parent.empty() ? Json() : Json(s.parent);
        part["joint"] = WorldPoint(s.joint);
        part["rest"] = WorldPoint(RestPosition(s.name));
        // The part's bounds are measured from its joint, so the joint sits at -lo within the box.
        // With lo.x = -10 and hi.x = 30 the width is 40 and the pivot 10 / 40 = 0.25. The box must
        // have a width and height above zero for the division to hold.
        part["pivot"] = Json::array({Fraction(-s.lo.x / size.x), Fraction(-s.lo.y / size.y)});
        part["size"] = WorldPoint(size);
        part["body"] = Json::array({World(s.bodyLo.x), World(s.bodyLo.y), World(s.bodyHi.x), World(s.bodyHi.y)});
        part["order"] = s.order;
        parts.push_back(part);
    }
    Json rig;
    rig["parts"] = parts;
    rig["gunMount"] = {{"parent", GunMountPart}, {"position", WorldPoint(GunMountPosition)}, {"order", GunMountOrder}};
    return rig;
}

// Builds one manifest entry. A heroId of 0 means there is no hero behind the character and leaves
// the key out, as for the hostages.
Json Characters(const std::string& kind, const std::string& name, int heroId) {
    Json c;
    c["name"] = name;
    c["kind"] = kind;
    if (heroId) c["heroId"] = heroId;
    c["folder"] = "Characters/" + name;
    return c;
}

} // namespace

// The three lists fill the members of ArtTables by position, so this order must match their
// declaration. An exception from one table leaves nothing half loaded.
ArtTables ArtTables::Load(const std::filesystem::path& assetDir) {
    return {LoadRows<HeroItem>(assetDir), LoadRows<GunItem>(assetDir), LoadRows<ChapterItem>(assetDir)};
}

// The index is the skin number and the label is the ending of the picture paths. The drawing loops
// count to 2 themselves, so a further label here would be listed in the manifest without any
// pictures being drawn for it.
const std::vector<std::string>& SkinLabels() {
    static const std::vector<std::string> labels = {"00", "01"};
    return labels;
}

// Must stay in step with the "wanted" pattern that the manifest's "paths" spells out.
std::string WantedPath(int boss) { return "UI/Wanted/wantedbg_" + std::to_string(boss); }

// Each name serves three times: it selects the drawing in KillWordPicture, ends the picture's path
// and is the key under "killWords". A repeated name would make Add throw.
const std::vector<std::string>& DieTypes() {
    static const std::vector<std::string> types = {"NiceHit", "NiceShot", "HeadShot", "Good", "FreeFall",
                                                   "AchillesHeel", "CrushDown", "AcidPool", "BoomHit", "Spicy"};
    return types;
}

// The only way a picture enters the catalog. The file key carries ".vec.json", while the path list
// and the entries keep the bare path. The emplace comes first, so a clash throws before either
// list has grown, and no picture can silently replace another.
void ArtCatalog::Add(const std::string& path, const Picture& picture) {
    if (!m_files.emplace(path + ".vec.json", picture.Json()).second) throw std::logic_error("two pictures at " + path);
    m_picturePaths.push_back(path);
    P size = picture.Size(), pivot = picture.Pivot();
    m_entries.push_back({path, World(size.x), World(size.y), Fraction(pivot.x), Fraction(pivot.y)});
}

// Json here keeps insertion order, so the order of the assignments below is the order of the keys
// in the written manifest. Prefab and picture names from the tables go straight into paths, so two
// rows that share one end in the exception from Add.
ArtCatalog::ArtCatalog(const ArtTables& tables) {
    Json manifest;
    manifest["pixelsPerUnit"] = 100;
    manifest["conventions"] =
        "Lengths in world units (100 picture units each), y up; characters face +x. A rig part's pivot is its "
        "joint; 'joint' places it in its parent's frame, 'rest' in the character's (origin on the ground under "
        "the hips), standing with the arms hanging. 'body' is the part's solid box [x0, y0, x1, y1] about its "
        "pivot; 'order' sorts drawing, higher on top (L is the far side). Guns point +x with the grip at the "
        "pivot; 'muzzle' and 'foregrip' are offsets from it.";
    manifest["paths"] = {{"part", "Characters/<character>/<part>_<skin>"},
                         {"deadHead", "Characters/<character>/head_dead_<skin>"},
                         {"gun", "Guns/<GunItem.Prefab>_<skin>"},
                         {"gunPicture", "UI/gunpicture/<GunItem.picture>_<skin>"},
                         {"portrait", "UI/ZhanShiTu/<HeroItem.picture>_<skin>"},
                         {"background", "Background/<ChapterItem.theme>"},
                         {"box", "UI/Icons/box_<kind>"},
                         {"key", "UI/Icons/key_<kind>"},
                         {"wanted", "UI/Wanted/wantedbg_<ChapterItem.boss>"}};
    manifest["skins"] = SkinLabels();
    manifest["rig"] = RigJson();

    // Characters: every hero, its villain double, and the hostages, each part in both skins.
    Json characters = Json::array();
    // Draws a look in full: for each skin every rig part, then the dead head. The dead head is no
    // part of the rig, so BodyParts does not yield it and it needs its own call.
    auto character = [&](const CharacterLook& look) {
        for (int skin = 0; skin < 2; ++skin) {
            const std::string& label = SkinLabels()[static_cast<std::size_t>(skin)];
            for (const PartSpec& part : BodyParts())
                Add("Characters/" + look.name + "/" + part.name + "_" + label, PartPicture(look, skin, part.name));
            Add("Characters/" + look.name + "/head_dead_" + label, PartPicture(look, skin, "head", true));
        }
    };
    // Runs parallel to tables.heroes, index for index. The ids, the portraits and the wanted
    // posters below rely on that, so neither list may be filtered or sorted on its own.
    std::vector<CharacterLook> heroes;
    for (const HeroItem& h : tables.heroes) heroes.push_back(HeroLook(h.prefab, h.raity, h.id));
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        character(heroes[i]);
        characters.push_back(Characters("hero", heroes[i].name, tables.heroes[i].id));
    }
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        CharacterLook enemy = EnemyLook(heroes[i]);
        character(enemy);
        // The villain double carries the id of the hero it is made from, so an id appears once
        // under "hero" and once under "enemy".
        characters.push_back(Characters("enemy", enemy.name, tables.heroes[i].id));
    }
    for (const CharacterLook& hostage : HostageLooks()) {
        character(hostage);
        characters.push_back(Characters("hostage", hostage.name, 0));
    }
    manifest["characters"] = characters;

    Json portraits = Json::array();
    for (std::size_t i = 0; i < heroes.size(); ++i)
        for (int skin = 0; skin < 2; ++skin) {
            std::string path = "UI/ZhanShiTu/" + tables.heroes[i].picture + "_" + SkinLabels()[static_cast<std::size_t>(skin)];
            Add(path, PortraitPicture(heroes[i], skin));
            portraits.push_back(path);
        }
    manifest["portraits"] = portraits;

    // Guns, held at the grip, and their big icons.
    Json guns = Json::array();
    for (const GunItem& g : tables.guns) {
        Json gun;
        gun["id"] = g.Id;
        gun["prefab"] = g.Prefab;
        gun["class"] = GunClassName(GunClassOf(g.Id));
        Json pictures = Json::array(), icons = Json::array();
        // Lives outside the skin loop because the manifest holds one muzzle and foregrip per gun,
        // not per skin. They are read after the loop, as the call for the second skin left them.
        GunFrame frame;
        for (int skin = 0; skin < 2; ++skin) {
            const std::string& label = SkinLabels()[static_cast<std::size_t>(skin)];
            Picture side = GunPicture(g.Prefab, g.Id, g.Raity, skin, &frame);
            Add("Guns/" + g.Prefab + "_" + label, side);
            pictures.push_back("Guns/" + g.Prefab + "_" + label);
            Add("UI/gunpicture/" + g.picture + "_" + label, GunIcon(g.Prefab, g.Id, g.Raity, skin));
            icons.push_back("UI/gunpicture/" + g.picture + "_" + label);
        }
        gun["pictures"] = pictures;
        gun["icons"] = icons;
        // The grip is the pivot, so its offset is zero by definition.
        gun["grip"] = WorldPoint({0, 0});
        gun["muzzle"] = WorldPoint(frame.muzzle);
        // Guns with no foregrip lack the key altogether, so a reader has to test for it.
        if (frame.foregrip) gun["foregrip"] = WorldPoint(*frame.foregrip);
        guns.push_back(gun);
    }
    manifest["guns"] = guns;

    // Shots, effects and icons.
    Json bullets;
    // The class name is both the end of the path and the key under "bullets"; a class left out of
    // this list gets neither picture nor entry.
    for (GunClass c : {GunClass::handGun, GunClass::rifle, GunClass::shotgun, GunClass::gatlin, GunClass::rocket, GunClass::grenade}) {
        std::string path = std::string("Bullets/") + GunClassName(c);
        Add(path, BulletPicture(c));
        bullets[GunClassName(c)] = path;
    }
    Add("Bullets/shell", ShellPicture());
    bullets["shell"] = "Bullets/shell";
    manifest["bullets"] = bullets;

    Json effects;
    Add("Effects/MuzzleFlash", MuzzleFlashPicture());
    effects["muzzleFlash"] = "Effects/MuzzleFlash";
    Json blood = Json::array();
    for (int i = 0; i < 3; ++i) {
        Add("Effects/Blood_" + std::to_string(i), BloodPicture(i));
        blood.push_back("Effects/Blood_" + std::to_string(i));
    }
    effects["blood"] = blood;
    Add("Effects/Explosion", ExplosionPicture());
    effects["explosion"] = "Effects/Explosion";
    manifest["effects"] = effects;

    Json icons;
    Add("UI/Icons/star_full", StarPicture(true));
    Add("UI/Icons/star_empty", StarPicture(false));
    Add("UI/Icons/bullet", BulletIconPicture());
    Add("UI/Icons/coin", CoinPicture());
    Add("UI/Icons/diamond", DiamondPicture());
    Add("UI/Toast/bg", ToastBackgroundPicture());
    icons["starFull"] = "UI/Icons/star_full";
    icons["starEmpty"] = "UI/Icons/star_empty";
    icons["bullet"] = "UI/Icons/bullet";
    icons["coin"] = "UI/Icons/coin";
    icons["diamond"] = "UI/Icons/diamond";
    icons["toast"] = "UI/Toast/bg";
    manifest["icons"] = icons;

    // The interface kit and its icons, with the borders an Image slices them by.
    Json kit = Json::array(), kitIcons = Json::array();
    auto kitEntry = [](const KitPicture& k) {
        Json e;
        e["path"] = k.path;
        // Four zeros mean the picture is not sliced, and the key is then left out.
        if (k.border != std::array<double, 4>{}) e["border"] = Json::array({k.border[0], k.border[1], k.border[2], k.border[3]});
        e["use"] = k.use;
        return e;
    };
    for (const KitPicture& k : KitPictures()) {
        Add(k.path, k.picture);
        kit.push_back(kitEntry(k));
    }
    for (const KitPicture& k : KitIcons()) {
        Add(k.path, k.picture);
        kitIcons.push_back(kitEntry(k));
    }
    manifest["kit"] = kit;
    manifest["kitIcons"] = kitIcons;
    Json collection = Json::array();
    for (const KitPicture& k : CollectionPictures()) {
        Add(k.path, k.picture);
        collection.push_back(kitEntry(k));
    }
    manifest["collection"] = collection;

    // The boxes and keys a level hides, by kind in the game's order.
    Json pickups, boxes = Json::array(), keys = Json::array();
    // The position in PickupKinds is the kind number handed to the drawing functions, and "kinds",
    // "boxes" and "keys" line up by it. Reordering the names therefore changes which picture
    // belongs to which number.
    for (std::size_t kind = 0; kind < PickupKinds().size(); ++kind) {
        const std::string& name = PickupKinds()[kind];
        Add("UI/Icons/box_" + name, BoxPicture(static_cast<int>(kind)));
        Add("UI/Icons/key_" + name, KeyPicture(static_cast<int>(kind)));
        boxes.push_back("UI/Icons/box_" + name);
        keys.push_back("UI/Icons/key_" + name);
    }
    pickups["kinds"] = PickupKinds();
    pickups["boxes"] = boxes;
    pickups["keys"] = keys;
    manifest["pickups"] = pickups;

    // A wanted poster for every chapter boss (a hero id), once however many chapters it leads.
    Json wanted = Json::array();
    std::set<int> posted;
    for (const ChapterItem& ch : tables.chapters) {
        // Chapters with bosses 3, 5 and 3 give two posters: the third insert finds 3 already there
        // and is skipped, where a second Add at the same path would throw.
        if (!posted.insert(ch.boss).second) continue;
        auto hero = std::find_if(tables.heroes.begin(), tables.heroes.end(), [&](const HeroItem& h) { return h.id == ch.boss; });
        // A boss that matches no hero stops the whole build, naming the chapter, since there would
        // be no look to draw the poster from.
        if (hero == tables.heroes.end())
            throw std::runtime_error("chapter " + std::to_string(ch.id) + ": boss " + std::to_string(ch.boss) + " is no hero id");
        std::string path = WantedPath(ch.boss);
        // Bosses wear their hero's second skin.
        Add(path, WantedPicture(heroes[static_cast<std::size_t>(hero - tables.heroes.begin())], 1));
        wanted.push_back({{"boss", ch.boss}, {"path", path}});
    }
    manifest["wanted"] = wanted;

    Json words;
    for (const std::string& type : DieTypes()) {
        Add("Words/" + type, KillWordPicture(type));
        words[type] = "Words/" + type;
    }
    manifest["killWords"] = words;

    // Chapters: a backdrop per theme (themes shared by chapters are drawn once) and the palettes.
    Json backgrounds = Json::array(), chapters = Json::array(), tiles;
    // Guards only the drawing. Each chapter still gets its own entry in "backgrounds", so two
    // chapters with one theme point to the same path.
    std::set<std::string> drawn;
    for (const ChapterItem& ch : tables.chapters) {
        std::string path = "Background/" + ch.theme;
        if (drawn.insert(ch.theme).second) Add(path, BackgroundPicture(ch.theme));
        backgrounds.push_back({{"chapter", ch.id}, {"theme", ch.theme}, {"path", path}});
        ThemePalette t = ThemeColours(ch.theme);
        TilePalette g = TileColours(ch.tile);
        Json tile = {{"fill", g.fill.ToHex()}, {"detail", g.detail.ToHex()}, {"edge", g.edge.ToHex()},
                     {"edgeLine", g.edgeLine.ToHex()}};
        // Chapters that share a tile write the same key again with the same colours, as these
        // depend on the tile name alone. The palette is also copied into each chapter as
        // "terrain".
        tiles[ch.tile] = tile;
        Json chapter;
        chapter["id"] = ch.id;
        chapter["theme"] = ch.theme;
        chapter["tile"] = ch.tile;
        chapter["background"] = path;
        chapter["sky"] = Json::array({t.skyTop.ToHex(), t.skyHorizon.ToHex()});
        chapter["scenery"] = Json::array({t.far.ToHex(), t.mid.ToHex(), t.near.ToHex()});
        chapter["accent"] = t.accent.ToHex();
        chapter["terrain"] = tile;
        chapters.push_back(chapter);
    }
    manifest["backgrounds"] = backgrounds;

    // The three prop sets bring their own paths but share one namespace with everything above, so
    // a name used in two of them throws.
    for (const auto& [path, picture] : PropPictures()) Add(path, picture);
    for (const auto& [path, picture] : BreakablePropPictures()) Add(path, picture);
    for (const auto& [path, picture] : MovablePropPictures()) Add(path, picture);

    // Has to follow the last Add: a picture added after this loop would get its file but be
    // missing from the manifest. The list keeps drawing order, not path order.
    Json pictures = Json::array();
    for (const Entry& e : m_entries)
        pictures.push_back({{"path", e.path}, {"size", {e.width, e.height}}, {"pivot", {e.pivotX, e.pivotY}}});
    manifest["pictures"] = pictures;
    // The manifest and palettes are stored directly, not through Add, so they do not appear in the
    // picture list. Picture keys end in ".vec.json", so they cannot collide with these two.
    m_files["Art/manifest.json"] = PrettyText(manifest);

    Json palettes;
    palettes["tiles"] = tiles;
    palettes["chapters"] = chapters;
    m_files["Art/palettes.json"] = PrettyText(palettes);
}

// Returns an empty string on success, or a message for the first file that fails. It stops there,
// and files already written stay in place. Files on disk that are not in the map are left alone.
std::string WriteFiles(const std::filesystem::path& root, const std::map<std::string, std::string>& files) {
    for (const auto& [relative, text] : files) {
        std::filesystem::path file = root / relative;
        std::error_code ec;
        // An existing folder is no error here; with the error code passed in, failure is reported
        // through it and not by a filesystem exception.
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) return "cannot create " + file.parent_path().string() + ": " + ec.message();
        {
            // A file that already holds exactly this text is skipped, which keeps its modification
            // time. Both streams are binary so the comparison is byte for byte. The block closes
            // the reader before the same file is opened for writing, which empties it.
            std::ifstream in(file, std::ios::binary);
            if (in && std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == text) continue;
        }
        std::ofstream out(file, std::ios::binary);
        out << text;
        if (!out) return "cannot write " + file.string();
    }
    return {};
}

} // namespace art
