/*
 * Turns a save record into one line of text and back. Encode chains ToJson, the cipher and Base64;
 * Decode undoes them in reverse and stops at the first stage that fails, returning the reason
 * through Fail. Both directions walk the record with SaveDataCom::VisitMembers, so the names and
 * the set of members come from one place. While reading, a bad member throws NotRecord, which
 * FromJson turns into a failed result.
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

// Used by the static_asserts in the last branches of reading and writing: a member of a new type
// stops the build there instead of being treated as a dictionary.
template <class T>
inline constexpr bool IsDic = std::is_same_v<T, SaveDataCom::IntDic> || std::is_same_v<T, SaveDataCom::BoolDic>;

// The text is written straight out: a JSON object of the library searches its members one by one
// on every insert, which made a save quadratic in a dictionary's size. Member names and dates are
// plain ASCII and need no escaping; the library still quotes them, so nothing relies on that.
void AppendString(std::string& out, const std::string& text) { out += nlohmann::json(text).dump(); }

void AppendInt(std::string& out, long long value) {
    // The longest value has 19 digits and a sign, so 24 bytes are enough. to_chars writes no
    // terminating zero, hence the append up to `end`.
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, end);
}

void AppendBool(std::string& out, bool value) { out += value ? "true" : "false"; }

// Lets a reader at any depth give up on the whole text. Its message ends up in `detail`, so it
// names the member and never the value.
struct NotRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Also raised for numbers of the right kind that do not fit the member.
[[noreturn]] void WrongType(const char* name) { throw NotRecord(std::string("member ") + name + " has the wrong type"); }

int ReadInt(const nlohmann::json& v, const char* name) {
    // The library keeps non-negative integers as unsigned, so they are compared unsigned before
    // narrowing: 3000000000 is refused here, where a plain cast would give -1294967296.
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) WrongType(name);
        return static_cast<int>(v.get<std::uint64_t>());
    }
    // A number written with a fraction or exponent, such as 1.0, is a float to the library and is
    // refused.
    if (!v.is_number_integer()) WrongType(name);
    std::int64_t n = v.get<std::int64_t>();
    if (n < INT_MIN || n > INT_MAX) WrongType(name);
    return static_cast<int>(n);
}

int ParseKey(const std::string& key, const char* name) {
    int out = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), out);
    // The whole key must be used up: "12" gives 12, while "12a", " 12", "+12" and an empty key are
    // refused, as is a number beyond an int.
    if (ec != std::errc{} || end != key.data() + key.size() || key.empty())
        throw NotRecord(std::string("member ") + name + " has a key that is not a whole number");
    return out;
}

// Called by VisitMembers with each member; the member's type picks the branch at compile time. It
// holds references only, so the parsed JSON and the clock must outlive the walk.
struct Reader {
    const nlohmann::json& root;
    const eng::Clock& clock;

    template <class T>
    void operator()(const char* name, T& member) const {
        auto it = root.find(name);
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
            // Checked as a double, because converting a value beyond the float range is undefined:
            // 1e39 is refused.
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
            // Assigned even when the array is empty, so `[]` gives a list with no entries, while
            // null leaves the list unset.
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

// An editor, a file copied through another system or a hand fix leaves a byte-order mark, a line
// end or blanks around the one line; none of them is part of the Base64 text.
std::string_view TrimLine(std::string_view text) {
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    constexpr std::string_view Blanks = " \t\r\n";
    // The mark has to go first, since the search for blanks would stop at it.
    if (text.substr(0, Bom.size()) == Bom) text.remove_prefix(Bom.size());
    const std::size_t first = text.find_first_not_of(Blanks);
    // Text of nothing but blanks comes back empty, which Decode reports as Empty.
    if (first == std::string_view::npos) return {};
    // For two blanks, "abc" and a line end, `first` is 2 and the last kept position is 4, so the
    // length is 4 - 2 + 1 = 3.
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Leaves `record` unset, which keeps the rule that a record is present only when the failure is
// None.
SaveCodec::Decoded Fail(SaveCodec::Failure failure, std::string detail) {
    SaveCodec::Decoded d;
    d.failure = failure;
    d.detail = std::move(detail);
    return d;
}

} // namespace

std::string SaveCodec::FormatFloat(float value) {
    // Reader skips null, so such a value comes back as the member's initial value.
    if (!std::isfinite(value)) return "null";
    char buf[64];
    // Without a precision, to_chars gives the shortest digits that read back the same; `fixed`
    // rules out an exponent. The largest float has 39 digits before the point and the smallest
    // about 45 after it, so 64 characters suffice.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    std::string out(buf, ec == std::errc{} ? end : buf);
    // A whole value comes out without a point: 1 becomes "1.0".
    if (out.find('.') == std::string::npos) out += ".0";
    return out;
}

std::string SaveCodec::ToJson(const SaveDataCom& record, const eng::Clock& clock) {
    std::string out;
    out.reserve(4096);
    out += '{';
    bool first = true;
    SaveDataCom::VisitMembers(record, [&](const char* name, const auto& member) {
        using T = std::decay_t<decltype(member)>;
        // The comma goes before a member, not after it, so a branch may return early without
        // spoiling the separators.
        if (!first) out += ',';
        first = false;
        AppendString(out, name);
        out += ':';
        // These branches mirror those in Reader; a change to the form written here needs the same
        // change there.
        if constexpr (std::is_same_v<T, eng::DateTime>) {
            AppendString(out, member.ToIso8601(clock));
        } else if constexpr (std::is_same_v<T, float>) {
            out += FormatFloat(member);
        } else if constexpr (std::is_same_v<T, bool>) {
            AppendBool(out, member);
        } else if constexpr (std::is_same_v<T, int>) {
            AppendInt(out, member);
        } else if constexpr (std::is_same_v<T, SaveDataCom::IdList>) {
            if (!member) {
                out += "null";
                // Leaves only this member's call; the walk goes on with the next one.
                return;
            }
            out += '[';
            for (std::size_t i = 0; i < member->size(); ++i) {
                if (i) out += ',';
                AppendInt(out, (*member)[i]);
            }
            out += ']';
        } else {
            static_assert(IsDic<T>);
            out += '{';
            bool firstKey = true;
            for (const auto& [key, value] : member) {
                if (!firstKey) out += ',';
                firstKey = false;
                // JSON names must be strings, so the number is quoted and ParseKey turns it back:
                // key 3 with value 2 is written as {"3":2}.
                out += '"';
                AppendInt(out, key);
                out += "\":";
                if constexpr (std::is_same_v<T, SaveDataCom::BoolDic>)
                    AppendBool(out, value);
                else
                    AppendInt(out, value);
            }
            out += '}';
        }
    });
    out += '}';
    return out;
}

SaveCodec::Decoded SaveCodec::FromJson(std::string_view json, const eng::Clock& clock) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        // Passes on only the position, because the library's message can quote the text. This
        // handler must stay ahead of the general one, which would catch parse errors too.
        return Fail(Failure::NotRecord, "not JSON (at byte " + std::to_string(e.byte) + ")");
    } catch (const nlohmann::json::exception&) {
        // A number beyond a double, anywhere in the text, even in a member the record does not
        // have. The library's message quotes the number, which is the file's content.
        return Fail(Failure::NotRecord, "holds a number beyond the range of a double");
    }
    if (!root.is_object()) return Fail(Failure::NotRecord, "JSON is not an object");
    // Starts from a plain record and not from GetDefaultSaveData, so members missing from the text
    // do not get the new-game values.
    SaveDataCom record;
    try {
        // The first bad member ends the walk, and the partly filled record is dropped with the
        // failure.
        SaveDataCom::VisitMembers(record, Reader{root, clock});
    } catch (const NotRecord& e) {
        return Fail(Failure::NotRecord, e.what());
    } catch (const std::exception&) {
        // Whatever else goes wrong in reading is still a text that gives no record.
        return Fail(Failure::NotRecord, "a member cannot be read");
    }
    // `failure` is None from the start, so setting the record is enough to mark success.
    Decoded d;
    d.record = std::move(record);
    return d;
}

std::string SaveCodec::Encode(const SaveDataCom& record, std::string_view key, const eng::Clock& clock) {
    return eng::Cipher::Base64Encode(eng::Cipher::EncryptAes256Ecb(key, ToJson(record, clock)));
}

SaveCodec::Decoded SaveCodec::Decode(std::string_view fileText, std::string_view key, const eng::Clock& clock) {
    fileText = TrimLine(fileText);
    if (fileText.empty()) return Fail(Failure::Empty, "the file is empty");
    std::optional<std::string> cipher = eng::Cipher::Base64Decode(fileText);
    if (!cipher) return Fail(Failure::NotBase64, "the text is not Base64");
    std::optional<std::string> plain = eng::Cipher::DecryptAes256Ecb(key, *cipher);
    // Garbage from a wrong key may still have valid padding and get past this point; FromJson then
    // turns it away.
    if (!plain) return Fail(Failure::NotDecipherable, "the content does not decipher with the key");
    return FromJson(*plain, clock);
}
