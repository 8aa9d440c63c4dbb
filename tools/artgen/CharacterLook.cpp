/*
 * Builds the table of character looks as plain data: colours, headwear and flags, with no drawing
 * done here. Heroes come from a hand-written list searched by name, with a generated cowboy when
 * no name matches. Enemies are made by copying a finished hero look and overwriting the parts that
 * mark a villain, so a change to a hero's silhouette reaches its enemy too. Hostages are listed
 * separately and share a last pass that sets what they have in common. Each look starts from one
 * set of defaults, which later lines may override.
 */
#include "CharacterLook.h"

#include <algorithm>

namespace art {
namespace {

// A malformed string throws from Colour::Hex, so a typo in one of the tables below surfaces as an
// exception when that table is built, not as a wrong colour in the art.
Colour C(const char* hex) { return Colour::Hex(hex); }

// Skin tones, light to deep.
const Colour Fair = C("#FFDCC2"), Light = C("#F6CBA4"), Tan = C("#E0A877"), Brown = C("#B97A4E"),
             Deep = C("#8A5434");

// Fills what nearly every character shares; callers then override fields, so anything set here is
// only a starting point. The rarity itself is not stored: it survives only as the scarf colour, so
// rarity 3 leaves #A05CE0 in the scarf and nothing else. The skins stay unset until the caller
// assigns both.
CharacterLook Base(const char* name, Colour skin, Colour hair, Headwear headwear, int rarity) {
    CharacterLook l;
    l.name = name;
    l.skin = skin;
    l.hair = hair;
    l.headwear = headwear;
    l.boots = C("#7A4A2A");
    l.gloves = C("#F4F1E8");
    l.scarf = RarityColour(rarity);
    return l;
}

// The order of the arguments must match the field order of Clothes, because the braces fill it by
// position. All five are strings, so two swapped colours still compile and only show in the
// picture.
Clothes Wear(const char* shirt, const char* trousers, const char* hat, const char* band, const char* extra) {
    return {C(shirt), C(trousers), C(hat), C(band), C(extra)};
}

// The sixteen heroes, each with its own silhouette (what sits on the head, the build, facial
// hair) and two outfits. Rarity shows as the neckerchief, the belt buckle and most hat bands.
std::vector<CharacterLook> DesignedHeroes() {
    // The name given to Base is the lookup key for HeroLook, so renaming a hero here sends its old
    // name to the generated cowboy. The last argument fixes the hero's scarf colour, while
    // matching hat bands and other accents are typed by hand in Wear; changing a rarity means
    // editing both.
    std::vector<CharacterLook> h;
    {
        CharacterLook l = Base("Tobin", Fair, C("#7A4A24"), Headwear::StrawHat, 1);
        l.skins = {Wear("#4FA3E0", "#8A5A35", "#EFCB68", "#5DBB4A", "#000000"),
                   Wear("#E0643C", "#3D5E9E", "#E2B95A", "#5DBB4A", "#000000")};
        h.push_back(l);
    }
    {
        CharacterLook l = Base("Marlo", Tan, C("#2B2B33"), Headwear::SlickHair, 1);
        l.facialHair = FacialHair::Moustache;
        l.mood = Mood::Grin;
        l.vest = true;
        l.skins = {Wear("#E2473B", "#4A4E69", "#000000", "#000000", "#F4E3C1"),
                   Wear("#2FB3A6", "#5A4636", "#000000", "#000000", "#F2C14E")};
        h.push_back(l);
    }
    {
        CharacterLook l = Base("Kip", Light, C("#D9772B"), Headwear::FlatCap, 1);
        l.suspenders = true;
        l.sleevesRolled = true;
        l.skins = {Wear("#4CC3C9", "#5B6F8F", "#E05A47", "#F2C14E", "#7A4A2A"),
                   Wear("#9ACD4A", "#6B4E33", "#3A6FD0", "#F2C14E", "#3A2E5A")};
        h.push_back(l);
    }
    {
        CharacterLook l = Base("Fenna", Fair, C("#A8432A"), Headwear::Ponytail, 2);
        l.goggles = true;
        l.longLashes = true;
        l.skins = {Wear("#3FAE8C", "#7A5236", "#000000", "#3B8FE0", "#000000"),
                   Wear("#E57BA8", "#3F4A7A", "#000000", "#3B8FE0", "#000000")};
        h.push_back(l);
    }
    {
        CharacterLook l = Base("Oswin", Light, C("#BFC3C7"), Headwear::Kepi, 2);
        l.facialHair = FacialHair::Walrus;
        l.mood = Mood::Calm;
        l.skins = {Wear("#3F62B8", "#4B5A7A", "#34509A", "#E8C04A", "#000000"),
                   Wear("#8C9A5A", "#6A6A4A", "#6F7A45", "#E8C04A", "#000000")};
        h.push_back(l);
    }
    {
        CharacterLook l = Base("Vesna", Light, C("#EDE3C8"), Headwear::FurHat, 3);
        l.mood = Mood::Calm;
        l.longLashes = true;
        l.coat = true;
        // Replaces the brown boots from Base, so it has to come after that call. Boots belong to
        // the look and not to an outfit, so both skins share them.
        l.boots = C("#E8E4DA");
        l.skins = {Wear("#5EA8E8", "#2F4F7F", "#F1F4F8", "#A05CE0", "#3F7FC8"),
                   Wear("#C27AD6", "#4A2F6A", "#9A6A48", "#A05CE0", "#8E4FB5")};
        h.push_back(l);
    }
    {
        CharacterLook l = Base("Quill", Brown, C("#2A2230"), Headwear::FeatherHat, 3);
        l.longLashes = true;
        l.mood = Mood::Grin;
        l.skins = {Wear("#D94C7A", "#3A3F5C", "#6A3F8E", "#F2C14E", "#F2A93B"),
                   Wear("#4FC1A0", "#5A3A2A", "#2E4B6A", "#F2C14E", "#F05A4A")};
        h.push_back(l);
    }
    {
        CharacterLook l = Base("Dorran", Tan, C("#6B3E1F"), Headwear::Headband, 3);
        l.facialHair = FacialHair::Beard;
        // The build is a flag on the look, so it holds for both skins, and EnemyLook carries it
        // over unchanged.
        l.broad = true;
        l.sleevesRolled = true;
        l.vest = true;
        l.skins = {Wear("#E8863A", "#4A5568", "#000000", "#A05CE0", "#7A5232"),
                   Wear("#4A90D9", "#6B5A48", "#000000", "#A05CE0", "#5A3A2A")};
        h.push_back(l);
    }
    {
        CharacterLook l = Base("Lira", Light, C("#2E2A4F"), Headwear::BobHair, 3);
        l.longLashes = true;
        l.skins = {Wear("#9B59D0", "#2F3F5F", "#000000", "#F2C14E", "#000000"),
                   Wear("#F08A5D", "#2F5A5A", "#000000", "#5EC8E8", "#000000")};
        h.push_back(l);
    }
    {
        CharacterLook l = Base("Haskel", Light, C("#7A6A5A"), Headwear::Bowler, 3);
        l.glasses = true;
        l.mood = Mood::Calm;
        l.vest = true;
        l.skins = {Wear("#5BA3D0", "#6B5B4B", "#7A5230", "#A05CE0", "#8E6CC8"),
                   Wear("#7FC97A", "#4A4F6A", "#4A4F6A", "#A05CE0", "#C8784A")};
        h.push_back(l);
    }
    {
        CharacterLook l = Base("Merrit", Tan, C("#5A3A22"), Headwear::Cowboy, 4);
        l.facialHair = FacialHair::Moustache;
        l.badge = true;
        l.vest = true;
        l.skins = {Wear("#3E8FD6", "#6B4E33", "#C8934F", "#F08A24", "#8B5A2B"),
                   Wear("#E86A3A", "#3F4A6A", "#E6DCC8", "#F08A24", "#4A4A6A")};
        h.push_back(l);
    }
    {
        CharacterLook l = Base("Saffi", Deep, C("#3A2416"), Headwear::CurlyBun, 4);
        l.longLashes = true;
        l.mood = Mood::Grin;
        l.skins = {Wear("#FF8A3D", "#3F7FBF", "#000000", "#F05A8A", "#000000"),
                   Wear("#41C0A5", "#7A3E8E", "#000000", "#F2C14E", "#000000")};
        h.push_back(l);
    }
    {
        CharacterLook l = Base("Torvald", Light, C("#E0B54A"), Headwear::TopHat, 4);
        l.facialHair = FacialHair::Goatee;
        l.fancyBoots = true;
        l.boots = C("#C8323C");
        l.skins = {Wear("#4CAF7D", "#3A4A6A", "#A83246", "#F2C12E", "#000000"),
                   Wear("#E26A6A", "#3A5A4A", "#2F6FB0", "#F2C12E", "#000000")};
        h.push_back(l);
    }
    {
        CharacterLook l = Base("Inka", Brown, C("#FF5FA2"), Headwear::Mohawk, 4);
        l.mood = Mood::Grin;
        l.sleevesRolled = true;
        l.skins = {Wear("#2FB3D6", "#4A3A6A", "#000000", "#000000", "#000000"),
                   Wear("#F28C28", "#2F4A6A", "#000000", "#000000", "#000000")};
        h.push_back(l);
    }
    {
        CharacterLook l = Base("Roan", Tan, C("#3A2A1E"), Headwear::Gaucho, 4);
        l.facialHair = FacialHair::Moustache;
        l.mood = Mood::Calm;
        l.poncho = true;
        // The fifth colour is the poncho here, since extra serves whichever outer garment the look
        // has. The shirt is the same in both skins, so the poncho, trousers, hat and band tell
        // them apart.
        l.skins = {Wear("#F0E0C0", "#6B5A48", "#9A6B3A", "#3A2A1E", "#E0783A"),
                   Wear("#F0E0C0", "#4A4A5A", "#5A3A2A", "#F2D15A", "#3F9FD6")};
        h.push_back(l);
    }
    {
        CharacterLook l = Base("Calder", Tan, C("#D8D8DC"), Headwear::GrandCowboy, 5);
        l.facialHair = FacialHair::Goatee;
        l.coat = true;
        l.badge = true;
        // Turns on the gloves whose pale colour Base has already set; the other designed heroes
        // keep bare hands and leave that colour unused.
        l.gloved = true;
        l.skins = {Wear("#F2E6C8", "#3A3F5A", "#F6F1E4", "#F2C12E", "#2E4FA8"),
                   Wear("#F2E6C8", "#4A3A2A", "#E8C66A", "#8E2A3A", "#6E2A8E")};
        h.push_back(l);
    }
    return h;
}

} // namespace

Colour RarityColour(int rarity) {
    // Rarities count from 1 and the array from 0, hence the subtraction after clamping: 0 becomes
    // 1 and reads index 0, while 9 becomes 5 and reads index 4.
    static const Colour colours[] = {C("#5DBB4A"), C("#3B8FE0"), C("#A05CE0"), C("#F08A24"), C("#F2C12E")};
    return colours[std::clamp(rarity, 1, 5) - 1];
}

// For a designed hero the rarity and id arguments are ignored, and the scarf keeps the rarity
// written in the list. They matter only for the generated cowboy.
CharacterLook HeroLook(const std::string& prefab, int rarity, int id) {
    // The match is exact, including case. The list is built afresh on each call and lives until
    // the loop ends, so the look is returned as a copy.
    for (CharacterLook& l : DesignedHeroes())
        if (l.name == prefab) return l;
    // A hero the art has not met yet: a cowboy whose shirt and hat turn with its id.
    static const char* shirts[] = {"#4FA3E0", "#E2473B", "#3FAE8C", "#9B59D0", "#F08A5D", "#2FB3D6"};
    CharacterLook l = Base("", Tan, C("#5A3A22"), Headwear::Cowboy, rarity);
    l.name = prefab;
    // Negative ids count as 0, which keeps the index from going out of range. Id 8 gives 8 % 6 =
    // 2, the shirt #3FAE8C; ids six apart share a shirt.
    const char* shirt = shirts[static_cast<std::size_t>(std::max(id, 0)) % 6];
    l.skins = {Wear(shirt, "#5A4A3A", "#B88A5A", "#000000", "#000000"),
               Wear(shirt, "#3A4A6A", "#6A5A4A", "#000000", "#000000")};
    // Wear takes only strings, so the band passed above is a filler that is overwritten here with
    // the rarity colour already computed for the scarf.
    l.skins[0].band = l.skins[1].band = l.scarf;
    // Both outfits start with the same shirt, so the second is darkened to set it apart.
    l.skins[1].shirt = l.skins[1].shirt.Darker(0.25);
    return l;
}

// Whatever is not overwritten here comes from the hero: skin, hair, headwear, facial hair, build,
// and garments such as vest, coat or poncho. A new hero-only ornament therefore shows on enemies
// too unless it is switched off here.
CharacterLook EnemyLook(const CharacterLook& hero) {
    CharacterLook l = hero;
    l.name = "Enemy" + hero.name;
    l.mood = Mood::Scowl;
    l.mask = true;
    l.hasScarf = false;
    l.badge = false;
    l.gloved = true;
    l.gloves = C("#1E1E24");
    l.boots = C("#2A2024");
    l.fancyBoots = false;
    l.longLashes = false;
    // Dark clothes in two cuts; the red stays on the face, where a player looks first.
    l.skins = {Wear("#3A3D48", "#25272E", "#2A2A30", "#B8262B", "#4A3A32"),
               Wear("#4A2E30", "#2C2426", "#3A2C26", "#B8262B", "#2E3A34")};
    return l;
}

std::vector<CharacterLook> HostageLooks() {
    std::vector<CharacterLook> h;
    {
        CharacterLook l = Base("Hostage1", Fair, C("#8A5A35"), Headwear::Boater, 1);
        l.vest = true;
        l.skins = {Wear("#F7F7F2", "#8A7A62", "#F2DC8A", "#2A2A2A", "#F5C842"),
                   Wear("#F5D04A", "#6A6A7A", "#F2DC8A", "#C8323C", "#F7F7F2")};
        h.push_back(l);
    }
    {
        CharacterLook l = Base("Hostage2", Light, C("#8A4A2A"), Headwear::LongHair, 1);
        l.dress = true;
        l.longLashes = true;
        l.boots = C("#A0522D");
        l.skins = {Wear("#F5C842", "#E8B89A", "#000000", "#F7F7F2", "#F7F7F2"),
                   Wear("#F7F7F2", "#E8B89A", "#000000", "#F5C842", "#F5C842")};
        h.push_back(l);
    }
    {
        CharacterLook l = Base("Hostage3", Tan, C("#E8E8E8"), Headwear::Fringe, 1);
        l.glasses = true;
        l.suspenders = true;
        l.facialHair = FacialHair::Walrus;
        l.skins = {Wear("#F7F7F2", "#6B6B7A", "#000000", "#F5C842", "#000000"),
                   Wear("#F5D04A", "#7A6A5A", "#000000", "#F7F7F2", "#000000")};
        h.push_back(l);
    }
    // Runs after the blocks above, so a mood or scarf flag set in one of them would be
    // overwritten. The scarf colour from Base remains but is switched off.
    for (CharacterLook& l : h) {
        l.mood = Mood::Fright;
        l.tied = true;
        l.hasScarf = false;
    }
    return h;
}

} // namespace art
