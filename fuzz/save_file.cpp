// The save file's text as the game reads it: Base64, then AES, then the record's JSON. Random bytes
// rarely get past the first two layers, so each input is also taken as the plaintext of a file
// enciphered with the key, which sends arbitrary bytes through the text and JSON layers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/core/Cipher.h"
#include "game/foundation/SaveCodec.h"

namespace {

void Check(const SaveCodec::Decoded& d) {
    if (d.record.has_value() != (d.failure == SaveCodec::Failure::None))
        fuzz::Fail("a decoded save holds a record exactly when nothing failed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(SaveCodec::Decode(text, fuzz::SaveKey, fuzz::Clock()));
    const std::string file = eng::Cipher::Base64Encode(eng::Cipher::EncryptAes256Ecb(fuzz::SaveKey, text));
    Check(SaveCodec::Decode(file, fuzz::SaveKey, fuzz::Clock()));
    return 0;
}
