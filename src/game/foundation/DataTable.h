#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "game/foundation/DataRows.h"
#include "game/foundation/Tables.h"

/// One read-only table: the rows of one asset under "DataAssets", in asset order.
/// Loaded through `Tables`' source on first use and held until `Tables::Reset`.
/// Instantiated for the thirteen row types of DataRows.h only.
template <class RowT>
class DataTable {
public:
    /// The rows in asset order. Nothing in the game writes to them.
    std::vector<RowT> dataArray;

    /// The held table, loading its asset on first use. Null while the asset is missing
    /// or malformed (the reason is logged once); a later call tries again.
    static const DataTable* Instance();

    /// A fresh copy read through the current source; does not touch the held table.
    /// Throws TableError naming the asset (and the row and column) when it is missing or malformed.
    static DataTable Load();
    /// Rows from asset text. Throws TableError naming `assetPath`, the row and the column
    /// for text that is not a JSON array of objects, a missing or unknown column, or a
    /// value of the wrong type.
    static DataTable Parse(std::string_view text, std::string_view assetPath);

    /// The asset path, e.g. "DataAssets/GunItem".
    static std::string_view AssetPath();

    /// Row `index` (from 0), or null when the table has no such row; each bad index is
    /// logged once. Out-of-range indexes never touch memory.
    const RowT* Row(long long index) const {
        if (index >= 0 && static_cast<std::size_t>(index) < dataArray.size()) {
            return &dataArray[static_cast<std::size_t>(index)];
        }
        Tables::ReportBadIndex(AssetPath(), index, dataArray.size());
        return nullptr;
    }
    /// The row of an id counted from 1 (row id - 1), or null as `Row`.
    const RowT* RowById(long long id) const { return Row(id - 1); }

    int Count() const { return static_cast<int>(dataArray.size()); }
};

// The managers by the names the game uses; `X::Instance()->dataArray[i]`.
using ItemManager = DataTable<GunItem>;
using HeroItemManager = DataTable<HeroItem>;
using StageItemManager = DataTable<StageItem>;
using ChapterItemManager = DataTable<ChapterItem>;
using storeItemManager = DataTable<storeItem>;
using EggCapsuleItemManager = DataTable<EggCapsuleItem>;
using CapsuleHeroRewardItemManager = DataTable<CapsuleHeroRewardItem>;
using CapsuleGunRewardItemManager = DataTable<CapsuleGunRewardItem>;
using GoldBoxItemManager = DataTable<GoldBoxItem>;
using SilverBoxItemManager = DataTable<SilverBoxItem>;
using IronBoxItemManager = DataTable<IronBoxItem>;
using ActiveItemManager = DataTable<ActiveItem>;
using ActiveGunItemManager = DataTable<ActiveGunItem>;
