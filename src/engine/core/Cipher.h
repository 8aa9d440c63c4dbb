#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// AES-256 in ECB mode with PKCS#7 padding, and standard Base64, over OpenSSL's libcrypto.
/// Byte strings travel as std::string. Decoding never throws: bad input gives nullopt.
class Cipher {
public:
    /// Length of an AES-256 key in bytes.
    static constexpr std::size_t KeyBytes = 32;

    /// Enciphers all of `plain` in one pass. Throws std::invalid_argument unless `key` is
    /// exactly 32 bytes (the message never shows the key).
    static std::string EncryptAes256Ecb(std::string_view key, std::string_view plain);
    /// Deciphers and removes the padding; nullopt when `cipher` is not whole blocks or its
    /// padding is wrong for this key. Throws std::invalid_argument for a key that is not 32 bytes.
    static std::optional<std::string> DecryptAes256Ecb(std::string_view key, std::string_view cipher);

    /// Standard alphabet with '=' padding, one line, no line breaks.
    static std::string Base64Encode(std::string_view bytes);
    /// The bytes of `text`; nullopt unless it is exactly Base64 as Base64Encode writes it
    /// (length a multiple of 4, standard alphabet, at most two '=' and only at the end).
    static std::optional<std::string> Base64Decode(std::string_view text);
};

} // namespace eng
