#pragma once
#include "game/foundation/SaveDataCom.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Clock;
}

// The save file's form of the record, from inside out: compact JSON with the members in
// declaration order, its UTF-8 bytes enciphered with AES-256-ECB (PKCS#7) under the key
// text's bytes, then one line of Base64. Local dates are written with the clock's offset.
class SaveCodec {
public:
    // Why a text did not give a record.
    enum class Failure { None, Empty, NotBase64, NotDecipherable, NotRecord };

    struct Decoded {
        std::optional<SaveDataCom> record;  // set exactly when failure is None
        Failure failure = Failure::None;
        std::string detail;  // what was wrong, for the log; never file content or key
    };

    static std::string ToJson(const SaveDataCom& record, const eng::Clock& clock);
    // Members the record lacks are ignored; members the text lacks, or holds as null, keep the
    // zero value. A member of the wrong type, or a date that does not parse, is NotRecord.
    static Decoded FromJson(std::string_view json, const eng::Clock& clock);

    // `key` must be 32 bytes (std::invalid_argument otherwise).
    static std::string Encode(const SaveDataCom& record, std::string_view key, const eng::Clock& clock);
    static Decoded Decode(std::string_view fileText, std::string_view key, const eng::Clock& clock);

    // Shortest text that reads back as the same float, always in plain decimal with a
    // fractional part ("1.0", "0.1"); "null" for NaN and infinities, which JSON cannot hold.
    static std::string FormatFloat(float value);
};
