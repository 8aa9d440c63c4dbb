/*
 * Wraps OpenSSL's EVP calls for one-shot AES-256-ECB and for Base64. Both cipher directions share
 * one path: a context is set up for the key and direction, then the whole input goes through it
 * and the output is cut to the length really written. A failure of that run becomes an exception
 * when enciphering and an empty result when deciphering.
 */
#include "engine/core/Cipher.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace eng {

namespace {

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

CtxPtr NewContext(std::string_view key, bool encrypt) {
    // EVP takes the key as a bare pointer and reads 32 bytes from it, so the length has to be
    // checked first.
    if (key.size() != Cipher::KeyBytes) throw std::invalid_argument("AES-256 key must be exactly 32 bytes");
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    // ECB uses no initialisation vector, hence the null argument. The owning pointer frees the
    // context when this throws.
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, encrypt ? 1 : 0) != 1)
        throw std::runtime_error("cannot set up AES-256-ECB");
    return ctx;
}

// Runs the whole input through `ctx`; false when the final block does not unpad.
bool Run(EVP_CIPHER_CTX* ctx, std::string_view in, std::string& out) {
    // EVP lengths are ints; the margin keeps the input plus one extra block within that range.
    if (in.size() > static_cast<std::size_t>(INT_MAX) - 32) return false;
    // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32. One spare block covers the
    // worst case.
    out.resize(in.size() + 16);
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    int written = 0, last = 0;
    if (EVP_CipherUpdate(ctx, dst, &written, Bytes(in), static_cast<int>(in.size())) != 1) return false;
    // When enciphering, this writes the padded last block. When deciphering, it checks the
    // padding, and it fails on an incomplete block.
    if (EVP_CipherFinal_ex(ctx, dst + written, &last) != 1) return false;
    out.resize(static_cast<std::size_t>(written + last));
    return true;
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string Cipher::EncryptAes256Ecb(std::string_view key, std::string_view plain) {
    CtxPtr ctx = NewContext(key, true);
    std::string out;
    if (!Run(ctx.get(), plain, out)) throw std::runtime_error("AES-256-ECB encryption failed");
    return out;
}

std::optional<std::string> Cipher::DecryptAes256Ecb(std::string_view key, std::string_view cipher) {
    CtxPtr ctx = NewContext(key, false);
    std::string out;
    if (!Run(ctx.get(), cipher, out)) return std::nullopt;
    return out;
}

std::string Cipher::Base64Encode(std::string_view bytes) {
    // Four input bytes need 4 * ((4 + 2) / 3) + 1 = 9 places: eight characters and the NUL, which
    // the resize below drops.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // EVP_EncodeBlock adds a NUL
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(bytes), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::string> Cipher::Base64Decode(std::string_view text) {
    // EVP_DecodeBlock lets '=' through anywhere and skips blanks, so the form is checked here.
    if (text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    // Counting stops at two, so a third '=' falls to the alphabet check below and is refused.
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (!IsBase64Char(text[i])) return std::nullopt;
    // Every four characters decode to three bytes. "TQ==" gives n = 3, and taking off its two
    // padding bytes leaves one.
    std::string out(text.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(text), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // Its length counts the padding as decoded zero bytes.
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

} // namespace eng
