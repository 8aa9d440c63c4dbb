// The table reader and the start-up table check. The first byte picks one of the thirteen tables
// and the rest is that table's text; a text that reads as a table then stands in for the shipped
// one while the check runs over all thirteen, so the cross-table rules see fuzzed rows too.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "FuzzSupport.h"
#include "engine/core/Resources.h"
#include "game/foundation/DataTable.h"
#include "game/foundation/TableCheck.h"
#include "game/foundation/TableError.h"
#include "game/foundation/Tables.h"

namespace {

using AllTables = std::tuple<ItemManager, HeroItemManager, StageItemManager, ChapterItemManager,
                             storeItemManager, EggCapsuleItemManager, CapsuleHeroRewardItemManager,
                             CapsuleGunRewardItemManager, GoldBoxItemManager, SilverBoxItemManager,
                             IronBoxItemManager, ActiveItemManager, ActiveGunItemManager>;
constexpr std::size_t TableCount = std::tuple_size_v<AllTables>;

std::map<std::string, std::string, std::less<>>& Shipped() {
    static std::map<std::string, std::string, std::less<>> texts;
    return texts;
}

// Reads `text` as table `pick`; returns its asset path when it is a table.
template <std::size_t I = 0>
std::optional<std::string_view> ParseAs(std::size_t pick, std::string_view text) {
    if constexpr (I < TableCount) {
        using Table = std::tuple_element_t<I, AllTables>;
        if (pick != I) return ParseAs<I + 1>(pick, text);
        try {
            Table::Parse(text, Table::AssetPath());
        } catch (const TableError&) {
            return std::nullopt;
        }
        return Table::AssetPath();
    } else {
        return std::nullopt;
    }
}

template <std::size_t... I> void KeepShipped(std::index_sequence<I...>) {
    (..., [] {
        using Table = std::tuple_element_t<I, AllTables>;
        if (auto text = Tables::ReadAssetFile(Table::AssetPath()))
            Shipped()[std::string(Table::AssetPath())] = *text;
    }());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    Tables::SetLogHook([](std::string_view) {});
    eng::Resources::SetRoot(RICOCHET_ASSET_DIR);
    KeepShipped(std::make_index_sequence<TableCount>{});
    if (Shipped().size() != TableCount) fuzz::Fail("the shipped tables are all there");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t pick = data[0] % TableCount;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::optional<std::string_view> asset = ParseAs(pick, text);
    if (!asset) return 0;

    Tables::SetSource([&](std::string_view path) -> std::optional<std::string> {
        if (path == *asset) return std::string(text);
        auto it = Shipped().find(path);
        if (it == Shipped().end()) return std::nullopt;
        return it->second;
    });
    for (const TableProblem& problem : CheckDataTables())
        if (problem.table.empty() || problem.rule.empty())
            fuzz::Fail("every problem names its table and rule");
    return 0;
}
