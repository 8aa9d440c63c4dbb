#pragma once
#include <array>
#include <string>
#include <vector>

#include "Colour.h"

namespace art {

/// What sits on the head: a hat, or the hair when there is none.
enum class Headwear {
    StrawHat, SlickHair, FlatCap, Ponytail, Kepi, FurHat, FeatherHat, Headband, BobHair, Bowler,
    Cowboy, CurlyBun, TopHat, Mohawk, Gaucho, GrandCowboy, Boater, LongHair, Fringe
};
enum class FacialHair { None, Moustache, Walrus, Beard, Goatee };
enum class Mood { Smile, Grin, Calm, Scowl, Fright };

/// One outfit's colours; a character has two, the skins "00" and "01".
struct Clothes {
    Colour shirt, trousers, hat, band, extra; // extra: vest, coat, poncho or dress trim
};

/// Everything that tells one character from another. Body proportions are shared (BodyPlan);
/// a look only changes how each part is dressed.
struct CharacterLook {
    std::string name;
    Colour skin, hair, boots, gloves;
    bool gloved = false;      // gloves instead of bare hands
    Headwear headwear = Headwear::Cowboy;
    FacialHair facialHair = FacialHair::None;
    Mood mood = Mood::Smile;
    Colour scarf;             // neckerchief; heroes wear their rarity's colour
    bool hasScarf = true;
    bool mask = false;        // the villains' red bandana over nose and mouth
    bool tied = false;        // a hostage's rope at the wrists
    bool vest = false, badge = false, poncho = false, coat = false, suspenders = false, dress = false;
    bool glasses = false, goggles = false, sleevesRolled = false, fancyBoots = false;
    bool broad = false;       // a wider chest
    bool longLashes = false;
    std::array<Clothes, 2> skins;
};

/// The colour that marks a rarity (1 to 5) on heroes and guns: green, blue, purple, orange,
/// gold. Out-of-range values take the nearest.
Colour RarityColour(int rarity);

/// The hero of that sprite-library name (`HeroItem.prefab`); a name without a designed look
/// gets a plain cowboy in its rarity's colours, so every row of the table has pictures.
CharacterLook HeroLook(const std::string& prefab, int rarity, int id);
/// The villain version of a hero: same silhouette, dark clothes, red mask, scowl, black gloves.
CharacterLook EnemyLook(const CharacterLook& hero);
/// The three hostages, civilians in white and yellow with tied hands.
std::vector<CharacterLook> HostageLooks();

} // namespace art
