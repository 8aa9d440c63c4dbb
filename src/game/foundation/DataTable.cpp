/*
 * Turns the JSON text of a table asset into typed rows, strictly: a missing, unknown or wrongly
 * typed column raises a TableError that tells where it is. Schema links each row type to its asset
 * path and columns, and ParseRow walks that list, letting the type of each member pick the
 * matching Read. Instance calls Load, which fetches the text through Tables and hands it to Parse;
 * the result is held until the generation of Tables changes. Instance catches the error, logs it
 * and returns null, while Load and Parse let it through.
 */
#include "game/foundation/DataTable.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "game/foundation/TableError.h"

namespace {

using Json = nlohmann::json;

// One JSON key and the row member it fills. A member of a new type needs both a new alternative in
// the variant and a Read overload.
template <class R>
struct Column {
    const char* name;
    std::variant<int R::*, float R::*, std::string R::*, std::vector<int> R::*> member;
};

// The schema of each row type, in declaration order, and its asset.
template <class R>
struct Schema;

// The general Schema is only declared, so a row type without a specialization fails to compile. A
// column listed here is required in every row of the asset.
template <>
struct Schema<GunItem> {
    static constexpr std::string_view asset = "DataAssets/GunItem";
    using R = GunItem;
    static constexpr std::array<Column<R>, 18> columns{{
        {"Id", &R::Id}, {"Prefab", &R::Prefab}, {"Name", &R::Name}, {"Language", &R::Language},
        {"PSB", &R::PSB}, {"Raity", &R::Raity}, {"Fragment", &R::Fragment}, {"level2", &R::level2},
        {"Power", &R::Power}, {"line", &R::line}, {"ca", &R::ca}, {"cn", &R::cn},
        {"bbsize", &R::bbsize}, {"bblife", &R::bblife}, {"eft", &R::eft}, {"attack", &R::attack},
        {"picture", &R::picture}, {"resolve", &R::resolve},
    }};
};

template <>
struct Schema<HeroItem> {
    static constexpr std::string_view asset = "DataAssets/HeroItem";
    using R = HeroItem;
    static constexpr std::array<Column<R>, 14> columns{{
        {"id", &R::id}, {"prefab", &R::prefab}, {"name", &R::name}, {"language", &R::language},
        {"psb", &R::psb}, {"picture", &R::picture}, {"resolve", &R::resolve}, {"raity", &R::raity},
        {"fragment", &R::fragment}, {"level2", &R::level2}, {"level3", &R::level3},
        {"level4", &R::level4}, {"level5", &R::level5}, {"describe", &R::describe},
    }};
};

template <>
struct Schema<StageItem> {
    static constexpr std::string_view asset = "DataAssets/StageItem";
    using R = StageItem;
    static constexpr std::array<Column<R>, 8> columns{{
        {"id", &R::id}, {"bullet", &R::bullet}, {"star3", &R::star3}, {"star2", &R::star2},
        {"star1", &R::star1}, {"enemy", &R::enemy}, {"coin", &R::coin}, {"diamond", &R::diamond},
    }};
};

template <>
struct Schema<ChapterItem> {
    static constexpr std::string_view asset = "DataAssets/ChapterItem";
    using R = ChapterItem;
    static constexpr std::array<Column<R>, 10> columns{{
        {"id", &R::id}, {"theme", &R::theme}, {"tile", &R::tile}, {"boss", &R::boss},
        {"note", &R::note}, {"star", &R::star}, {"blood", &R::blood}, {"box", &R::box},
        {"coin", &R::coin}, {"boxcount", &R::boxcount},
    }};
};

template <>
struct Schema<storeItem> {
    // The asset name starts with a capital S, unlike the row type.
    static constexpr std::string_view asset = "DataAssets/StoreItem";
    using R = storeItem;
    static constexpr std::array<Column<R>, 4> columns{{
        {"Id", &R::Id}, {"coin", &R::coin}, {"diamond", &R::diamond}, {"price", &R::price},
    }};
};

template <>
struct Schema<EggCapsuleItem> {
    static constexpr std::string_view asset = "DataAssets/EggCapsuleItem";
    using R = EggCapsuleItem;
    static constexpr std::array<Column<R>, 7> columns{{
        {"type", &R::type}, {"AD", &R::AD}, {"TwentyDiamond", &R::TwentyDiamond},
        {"TenTimes", &R::TenTimes}, {"TotalCapsule", &R::TotalCapsule},
        {"MinValue", &R::MinValue}, {"MaxValue", &R::MaxValue},
    }};
};

// Capsule candidates, box rewards and offers come in pairs or threes of one shape.
template <class R>
struct CandidateSchema {
    // R inherits these members, and a pointer to a base member converts to a pointer to member of
    // R, so one list serves both row types.
    static constexpr std::array<Column<R>, 3> columns{{
        {"Name", &R::Name}, {"Id", &R::Id}, {"Raity", &R::Raity},
    }};
};

template <class R>
struct BoxSchema {
    static constexpr std::array<Column<R>, 3> columns{{
        {"id", &R::id}, {"type", &R::type}, {"countList", &R::countList},
    }};
};

template <class R>
struct OfferSchema {
    static constexpr std::array<Column<R>, 5> columns{{
        {"name", &R::name}, {"id", &R::id}, {"raity", &R::raity}, {"buytype", &R::buytype},
        {"price", &R::price},
    }};
};

template <>
struct Schema<CapsuleHeroRewardItem> : CandidateSchema<CapsuleHeroRewardItem> {
    static constexpr std::string_view asset = "DataAssets/CapsuleHeroRewardItem";
};
template <>
struct Schema<CapsuleGunRewardItem> : CandidateSchema<CapsuleGunRewardItem> {
    static constexpr std::string_view asset = "DataAssets/CapsuleGunRewardItem";
};
template <>
struct Schema<GoldBoxItem> : BoxSchema<GoldBoxItem> {
    // The three box assets have "Reward" in their names, which the row types lack.
    static constexpr std::string_view asset = "DataAssets/GoldBoxRewardItem";
};
template <>
struct Schema<SilverBoxItem> : BoxSchema<SilverBoxItem> {
    static constexpr std::string_view asset = "DataAssets/SilverBoxRewardItem";
};
template <>
struct Schema<IronBoxItem> : BoxSchema<IronBoxItem> {
    static constexpr std::string_view asset = "DataAssets/IronBoxRewardItem";
};
template <>
struct Schema<ActiveItem> : OfferSchema<ActiveItem> {
    static constexpr std::string_view asset = "DataAssets/ActiveItem";
};
template <>
struct Schema<ActiveGunItem> : OfferSchema<ActiveGunItem> {
    static constexpr std::string_view asset = "DataAssets/ActiveGunItem";
};

// Where a value sits, for messages: "DataAssets/GunItem: row 3: column "Raity"".
struct Place {
    std::string_view asset;
    // Counts from 0, so the gun with id 4 is reported as row 3.
    std::size_t row;
    const char* column;
};

// Never returns, which lets the Read functions use a value right after their check.
[[noreturn]] void Fail(const Place& at, const std::string& what) {
    std::ostringstream message;
    message << at.asset << ": row " << at.row << ": column \"" << at.column << "\" " << what;
    throw TableError(message.str());
}

// Keeps messages short: text of up to 40 characters is shown whole, longer text as its first 37
// characters and three dots.
std::string Shown(const Json& value) {
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// Gives a value only for a JSON integer that fits an int. A number written as 3.0 is parsed as
// floating point and gives nothing, as do texts and booleans.
std::optional<int> AsInt(const Json& value) {
    // The parser stores non-negative integers as unsigned, and is_number_integer is true for those
    // too, so this case goes first. The range is checked before the cast, which would otherwise
    // turn 4294967297 into 1.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    // From parsed text only negative integers get here.
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

void Read(const Json& value, const Place& at, int& out) {
    std::optional<int> v = AsInt(value);
    if (!v) Fail(at, "must be a 32-bit int, found " + Shown(value));
    out = *v;
}

// Integers are accepted as well, so a price of 5 need not be written as 5.0.
void Read(const Json& value, const Place& at, float& out) {
    if (!value.is_number()) Fail(at, "must be a number, found " + Shown(value));
    double v = value.get<double>();
    // The lower bound is -max() because min() of a float type is its smallest positive normal
    // value. 1e39 fits a double but fails here, before a cast that would be undefined.
    if (v < -std::numeric_limits<float>::max() || v > std::numeric_limits<float>::max()) {
        Fail(at, "is out of float range: " + Shown(value));
    }
    out = static_cast<float>(v);
}

void Read(const Json& value, const Place& at, std::string& out) {
    if (!value.is_string()) Fail(at, "must be a text, found " + Shown(value));
    out = value.get<std::string>();
}

// Converts entry by entry so that the error can name the position of the bad one, counted from 0.
// An empty array is accepted and gives an empty list.
void Read(const Json& value, const Place& at, std::vector<int>& out) {
    if (!value.is_array()) Fail(at, "must be a list of int, found " + Shown(value));
    out.clear();
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        std::optional<int> v = AsInt(value[i]);
        if (!v) {
            Fail(at, "entry " + std::to_string(i) + " must be a 32-bit int, found " + Shown(value[i]));
        }
        out.push_back(*v);
    }
}

// Checks in both directions: first that each schema column is present and readable, then that the
// object has no others. The first problem found ends the parse.
template <class R>
R ParseRow(const Json& object, std::string_view asset, std::size_t index) {
    if (!object.is_object()) {
        std::ostringstream message;
        message << asset << ": row " << index << " must be an object, found " << Shown(object);
        throw TableError(message.str());
    }
    R row{};
    for (const Column<R>& column : Schema<R>::columns) {
        Place at{asset, index, column.name};
        auto it = object.find(column.name);
        if (it == object.end()) Fail(at, "is missing");
        // visit unpacks the member pointer with its real type, and overload resolution then
        // selects the Read for int, float, text or list.
        std::visit([&](auto member) { Read(*it, at, row.*member); }, column.member);
    }
    // A misspelt column would otherwise be dropped silently and read as its default.
    for (const auto& [key, value] : object.items()) {
        // All schema columns were found above, so a key that fails here is an additional one.
        bool known = false;
        for (const Column<R>& column : Schema<R>::columns) known = known || key == column.name;
        if (!known) {
            std::ostringstream message;
            message << asset << ": row " << index << ": unknown column \"" << key << "\"";
            throw TableError(message.str());
        }
    }
    return row;
}

}  // namespace

template <class RowT>
std::string_view DataTable<RowT>::AssetPath() {
    return Schema<RowT>::asset;
}

template <class RowT>
DataTable<RowT> DataTable<RowT>::Parse(std::string_view text, std::string_view assetPath) {
    // The false turns off the library's exceptions: bad text comes back as a discarded value and
    // is reported as a TableError, the type that Instance catches.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) throw TableError(std::string(assetPath) + ": not valid JSON");
    if (!root.is_array()) {
        throw TableError(std::string(assetPath) + ": must be a JSON array of rows, found " + Shown(root));
    }
    DataTable table;
    // An empty array is valid and gives a table without rows.
    table.dataArray.reserve(root.size());
    for (std::size_t i = 0; i < root.size(); ++i) {
        table.dataArray.push_back(ParseRow<RowT>(root[i], assetPath, i));
    }
    return table;
}

template <class RowT>
DataTable<RowT> DataTable<RowT>::Load() {
    std::optional<std::string> text = Tables::Read(AssetPath());
    if (!text) throw TableError(std::string(AssetPath()) + ": asset not found");
    return Parse(*text, AssetPath());
}

// Hands out a pointer into a static that exists once per row type. Pointers to the table or its
// rows must not be kept across a generation change, because the next call then destroys those
// rows.
template <class RowT>
const DataTable<RowT>* DataTable<RowT>::Instance() {
    struct Held {
        std::optional<DataTable> table;
        std::uint64_t generation = 0;
        bool failureLogged = false;
    };
    static Held held;
    // Drops the log flag along with the table, so a fault in a new source is logged again.
    if (held.generation != Tables::Generation()) {
        held = Held{};
        held.generation = Tables::Generation();
    }
    if (!held.table) {
        try {
            // When Load throws, the assignment does not happen and the table stays empty, so the
            // next call reads the asset again.
            held.table = Load();
        } catch (const TableError& error) {
            // Callers ask every frame; one line per source is enough to find the fault.
            if (!held.failureLogged) Tables::Log(error.what());
            held.failureLogged = true;
            return nullptr;
        }
    }
    return &*held.table;
}

// The member functions are defined in this source file, so a row type must be instantiated here
// for other files to link. The list stands last because an explicit instantiation covers only
// members already defined.
template class DataTable<GunItem>;
template class DataTable<HeroItem>;
template class DataTable<StageItem>;
template class DataTable<ChapterItem>;
template class DataTable<storeItem>;
template class DataTable<EggCapsuleItem>;
template class DataTable<CapsuleHeroRewardItem>;
template class DataTable<CapsuleGunRewardItem>;
template class DataTable<GoldBoxItem>;
template class DataTable<SilverBoxItem>;
template class DataTable<IronBoxItem>;
template class DataTable<ActiveItem>;
template class DataTable<ActiveGunItem>;
