/*
 * Turns a SaveDataCom into the text of the save file and back. Both directions walk the record
 * through SaveDataCom::VisitMembers, so a member listed there is written and read without a change
 * here, provided its type has a branch in both visitors. Encode runs ToJson, the cipher and Base64
 * in that order; Decode undoes them in reverse and stops at the first step that fails, naming it
 * in Decoded. No state is kept between calls.
 */
#include "game/foundation/SaveCodec.h"

#include "engine/core/Cipher.h"
#include "engine/core/Clock.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <type_traits>

namespace {

using Json = nlohmann::ordered_json;

template <class T>
inline constexpr bool IsDic = std::is_same_v<T, SaveDataCom::IntDic> || std::is_same_v<T, SaveDataCom::BoolDic>;

// nlohmann writes floats as doubles, so 0.1f would come out as 0.10000000149011612; every other
// value is written by the library.
void Dump(const Json& value, std::string& out) {
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) out += ',';
            first = false;
            out += Json(key).dump();
            out += ':';
            Dump(member, out);
        }
        out += '}';
        break;
    }
    case Json::value_t::array: {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i) out += ',';
            Dump(value[i], out);
        }
        out += ']';
        break;
    }
    case Json::value_t::number_float:
        // Narrowing back is exact, because ToJson only widened a float: 0.1f arrives as
        // 0.10000000149011612 and leaves as 0.1. NaN and infinities also come this way and leave
        // as null.
        out += SaveCodec::FormatFloat(static_cast<float>(value.get<double>()));
        break;
    // The library's dump() sets up a serializer per call; these are most of the values.
    case Json::value_t::number_integer:
        out += std::to_string(value.get<std::int64_t>());
        break;
    case Json::value_t::boolean:
        out += value.get<bool>() ? "true" : "false";
        break;
    default:
        out += value.dump();
    }
}

// Carries a bad value out of the member visitor, which has no return value to report through;
// FromJson catches it and turns it into a Failure. Its text becomes Decoded::detail, so it names
// the member and does not quote the value.
struct NotRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void WrongType(const char* name) { throw NotRecord(std::string("member ") + name + " has the wrong type"); }

int ReadInt(const nlohmann::json& v, const char* name) {
    // Tested first because the library also counts unsigned values as integers: read as int64,
    // 18446744073709551615 would wrap to -1 and pass the range check below. Here it is refused, as
    // is 2147483648, one above INT_MAX.
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) WrongType(name);
        return static_cast<int>(v.get<std::uint64_t>());
    }
    if (!v.is_number_integer()) WrongType(name);
    std::int64_t n = v.get<std::int64_t>();
    if (n < INT_MIN || n > INT_MAX) WrongType(name);
    return static_cast<int>(n);
}

int ParseKey(const std::string& key, const char* name) {
    int out = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), out);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12a", while "3000000000" fails through ec as out of range. A minus sign is accepted; a plus
    // sign or a leading space is not.
    if (ec != std::errc{} || end != key.data() + key.size() || key.empty())
        throw NotRecord(std::string("member ") + name + " has a key that is not a whole number");
    return out;
}

struct Reader {
    const nlohmann::json& root;
    const eng::Clock& clock;

    template <class T>
    void operator()(const char* name, T& member) const {
        auto it = root.find(name);
        // A float written as null because it was NaN therefore reads back as 0.0. For an id list
        // null means absent, while [] goes on to give a list that is present but empty.
        if (it == root.end() || it->is_null()) return;
        const nlohmann::json& v = *it;
        if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_boolean()) WrongType(name);
            member = v.get<bool>();
        } else if constexpr (std::is_same_v<T, int>) {
            member = ReadInt(v, name);
        } else if constexpr (std::is_same_v<T, float>) {
            if (!v.is_number()) WrongType(name);
            double d = v.get<double>();
            // Converting a double outside the range of float is undefined in C++, so 1e39 is
            // refused before the cast.
            if (std::fabs(d) > FLT_MAX) WrongType(name);
            member = static_cast<float>(d);
        } else if constexpr (std::is_same_v<T, eng::DateTime>) {
            if (!v.is_string()) WrongType(name);
            auto date = eng::DateTime::ParseIso8601(v.get_ref<const std::string&>(), clock);
            if (!date) throw NotRecord(std::string("member ") + name + " is not a date");
            member = *date;
        } else if constexpr (std::is_same_v<T, SaveDataCom::IdList>) {
            if (!v.is_array()) WrongType(name);
            std::vector<int> ids;
            ids.reserve(v.size());
            for (const auto& id : v) ids.push_back(ReadInt(id, name));
            member = std::move(ids);
        } else {
            static_assert(IsDic<T>);
            if (!v.is_object()) WrongType(name);
            for (const auto& [key, value] : v.items()) {
                if constexpr (std::is_same_v<T, SaveDataCom::BoolDic>) {
                    if (!value.is_boolean()) WrongType(name);
                    member[ParseKey(key, name)] = value.template get<bool>();
                } else {
                    member[ParseKey(key, name)] = ReadInt(value, name);
                }
            }
        }
    }
};

SaveCodec::Decoded Fail(SaveCodec::Failure failure, std::string detail) {
    SaveCodec::Decoded d;
    d.failure = failure;
    d.detail = std::move(detail);
    return d;
}

} // namespace

std::string SaveCodec::FormatFloat(float value) {
    if (!std::isfinite(value)) return "null";
    char buf[64];
    // The shortest fixed form of 1.0f is "1", which gains ".0" below; 0.1f gives "0.1" and is left
    // alone.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    std::string out(buf, ec == std::errc{} ? end : buf);
    if (out.find('.') == std::string::npos) out += ".0";
    return out;
}

std::string SaveCodec::ToJson(const SaveDataCom& record, const eng::Clock& clock) {
    Json root = Json::object();
    SaveDataCom::VisitMembers(record, [&](const char* name, const auto& member) {
        using T = std::decay_t<decltype(member)>;
        if constexpr (std::is_same_v<T, eng::DateTime>) {
            root[name] = member.ToIso8601(clock);
        } else if constexpr (std::is_same_v<T, float>) {
            root[name] = static_cast<double>(member);
        } else if constexpr (std::is_same_v<T, SaveDataCom::IdList>) {
            root[name] = member ? Json(*member) : Json(nullptr);
        } else if constexpr (IsDic<T>) {
            Json dic = Json::object();
            // The map runs in numeric order and ordered_json keeps insertion order, so key 2 is
            // written before key 10.
            for (const auto& [key, value] : member) dic[std::to_string(key)] = value;
            root[name] = std::move(dic);
        } else {
            root[name] = member;
        }
    });
    std::string out;
    out.reserve(4096);
    Dump(root, out);
    return out;
}

SaveCodec::Decoded SaveCodec::FromJson(std::string_view json, const eng::Clock& clock) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        // Only the byte position is passed on: the library's own message can quote the input, and
        // detail must not hold file content.
        return Fail(Failure::NotRecord, "not JSON (at byte " + std::to_string(e.byte) + ")");
    }
    if (!root.is_object()) return Fail(Failure::NotRecord, "JSON is not an object");
    SaveDataCom record;
    try {
        // Members are filled one by one, so a throw can leave the record half read. It is local
        // and dropped in that case, so the caller gets a whole record or none.
        SaveDataCom::VisitMembers(record, Reader{root, clock});
    } catch (const NotRecord& e) {
        return Fail(Failure::NotRecord, e.what());
    }
    Decoded d;
    d.record = std::move(record);
    return d;
}

std::string SaveCodec::Encode(const SaveDataCom& record, std::string_view key, const eng::Clock& clock) {
    return eng::Cipher::Base64Encode(eng::Cipher::EncryptAes256Ecb(key, ToJson(record, clock)));
}

SaveCodec::Decoded SaveCodec::Decode(std::string_view fileText, std::string_view key, const eng::Clock& clock) {
    if (fileText.empty()) return Fail(Failure::Empty, "the file is empty");
    std::optional<std::string> cipher = eng::Cipher::Base64Decode(fileText);
    if (!cipher) return Fail(Failure::NotBase64, "the text is not Base64");
    std::optional<std::string> plain = eng::Cipher::DecryptAes256Ecb(key, *cipher);
    if (!plain) return Fail(Failure::NotDecipherable, "the content does not decipher with the key");
    return FromJson(*plain, clock);
}
