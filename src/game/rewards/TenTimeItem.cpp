/*
 * Fills one result cell with a whole gun, a whole hero, hero or gun fragments, or a pile of coins.
 * Init picks the background, leaves a single icon showing and paints it. Whole items hide the
 * count and return early, while fragments and coins go on to the shared end that writes it.
 */
#include "game/rewards/TenTimeItem.h"

#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/CheckedIndex.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/Live.h"
#include "game/foundation/TableLookups.h"

namespace {

void ShowOnly(const eng::Handle<eng::Image>& shown, std::initializer_list<eng::Handle<eng::Image>*> icons) {
    // Icons are matched by address, so the caller must pass the member handle itself, not a copy.
    for (eng::Handle<eng::Image>* icon : icons)
        SetShown(*icon, icon == &shown);
}

void Paint(const eng::Handle<eng::Image>& image, const std::string* sprite) {
    // A null sprite, as for an empty list, leaves the present picture in place.
    if (eng::Image* i = Live(image); i && sprite) i->sprite = *sprite;
}

} // namespace

void TenTimeItem::Init(int raity, int type, int count, int id) {
    const auto icons = {&HeroIcon, &GunIcon, &HeroFragmentIcon, &GunFragmentIcon, &CoinIcon};
    // The last background serves fragments and coins, so an entry appended to BgList would take
    // its place.
    const std::string* plainBg = BgList.empty() ? nullptr : &BgList.back();
    switch (type) {
    case 0: {
        Paint(Bg, CheckedAt(BgList, raity, "TenTimeItem.BgList"));
        ShowOnly(GunIcon, icons);
        const GunItem* row = GunRowOrFallback(id);
        const std::string picture = "UI/gunpicture/" + (row ? row->picture : std::string()) + "_00";
        Paint(GunIcon, &picture);
        SetShown(CountBg, false);
        return;
    }
    case 1: {
        Paint(Bg, CheckedAt(BgList, raity, "TenTimeItem.BgList"));
        ShowOnly(HeroIcon, icons);
        const HeroItem* row = HeroRowOrFallback(id);
        const std::string picture = "UI/ZhanShiTu/" + (row ? row->picture : std::string()) + "_00";
        Paint(HeroIcon, &picture);
        SetShown(CountBg, false);
        return;
    }
    case 2:
    case 3: {
        const bool hero = type == 2;
        Paint(Bg, plainBg);
        // This has to stay a reference: a copy would match no address in ShowOnly and hide all
        // five icons.
        const eng::Handle<eng::Image>& icon = hero ? HeroFragmentIcon : GunFragmentIcon;
        ShowOnly(icon, icons);
        Paint(icon, CheckedAt(hero ? HeroFragmentList : GunFragmentList, raity,
                              hero ? "TenTimeItem.HeroFragmentList" : "TenTimeItem.GunFragmentList"));
        break;
    }
    case -1: {
        Paint(Bg, plainBg);
        ShowOnly(CoinIcon, icons);
        // The larger piles are drawn big and shown smaller, at their own size scaled down.
        const int pile = -id - 1;
        Paint(CoinIcon, CheckedAt(CoinList, pile, "TenTimeItem.CoinList"));
        if (eng::Image* coins = Live(CoinIcon); coins && pile > 0) coins->SetNativeSize();
        // Coin ids run downwards from -1: id -1 gives pile 0 at full scale, -2 gives pile 1 at
        // 0.4, and -3 gives pile 2 at 0.3.
        const float scale = pile == 1 ? 0.4f : pile == 2 ? 0.3f : 1.0f;
        if (eng::GameObject* go = ObjectOf(CoinIcon)) go->transform().SetLocalScale({scale, scale, 1});
        break;
    }
    // An unknown type leaves the cell as it was, count included.
    default:
        return;
    }
    SetText(CountText, std::to_string(count));
    SetShown(CountBg, true);
}
