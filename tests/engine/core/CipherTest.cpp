/*
 * Pins AES-256-ECB encryption and Base64 to known values and checks that bad input is refused. The
 * two are separate steps on raw byte strings: text is encrypted and then encoded, and read back by
 * decoding and then decrypting. A key of the wrong length throws, while bad ciphertext or
 * malformed Base64 gives an empty optional that the caller has to test.
 */
#include "engine/core/Cipher.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

using eng::Cipher;

namespace {

// A test key; vectors computed once with `openssl enc -aes-256-ecb -nosalt -K <hex of key>`.
const std::string Key = "0123456789abcdef0123456789ABCDEF";

} // namespace

TEST(Cipher, MatchesOpenSslCommandLineVectors) {
    struct Case { std::string plain, base64; };
    const Case cases[] = {
        {R"({"BossId":3})", "6maI21m2l1jDR2rdi+8hEg=="},
        // A whole block of input gets a whole block of padding.
        {"sixteen byte msg", "B7e5yD1Q29/+XnyqqYae1O0iVM7puzbhkSGk65Wq0ms="},
        {"", "7SJUzum7NuGRIaTrlarSaw=="},
    };
    // Padding is added in every case: 12 bytes fill up to one 16-byte block, 16 bytes become two
    // blocks, and empty input becomes one.
    for (const Case& c : cases) {
        EXPECT_EQ(Cipher::Base64Encode(Cipher::EncryptAes256Ecb(Key, c.plain)), c.base64);
        auto cipher = Cipher::Base64Decode(c.base64);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(Cipher::DecryptAes256Ecb(Key, *cipher), c.plain);
    }
}

TEST(Cipher, RejectsKeysThatAreNot32Bytes) {
    // Lengths 0, 31, 33 and 16. The last is a valid AES-128 key length and is still refused.
    for (std::string key : {std::string(), Key.substr(0, 31), Key + "!", Key.substr(0, 16)}) {
        EXPECT_THROW(Cipher::EncryptAes256Ecb(key, "x"), std::invalid_argument);
        // The input is one whole block, so its length cannot be what is rejected.
        EXPECT_THROW(Cipher::DecryptAes256Ecb(key, std::string(16, 'x')), std::invalid_argument);
    }
}

TEST(Cipher, BadCiphertextIsReportedNotDeciphered) {
    std::string cipher = *Cipher::Base64Decode("6maI21m2l1jDR2rdi+8hEg==");
    std::string otherKey = "0123456789abcdef0123456789ABCDEX";
    EXPECT_FALSE(Cipher::DecryptAes256Ecb(otherKey, cipher));
    // Lengths 15, 0 and 19: ciphertext must be a whole, non-zero number of 16-byte blocks.
    EXPECT_FALSE(Cipher::DecryptAes256Ecb(Key, cipher.substr(0, 15)));
    EXPECT_FALSE(Cipher::DecryptAes256Ecb(Key, ""));
    EXPECT_FALSE(Cipher::DecryptAes256Ecb(Key, cipher + cipher.substr(0, 3)));
}

TEST(Cipher, Base64RfcVectors) {
    struct Case { const char* bytes; const char* text; };
    // One byte left over pads with "==", two with "=", and a full group of three with nothing.
    const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Cipher::Base64Encode(c.bytes), c.text);
        EXPECT_EQ(Cipher::Base64Decode(c.text), c.bytes);
    }
}

TEST(Cipher, Base64RoundTripsAnyBytesOnOneLine) {
    std::mt19937 rng(20240501);
    // Steps of 7 pass through all three remainders of length / 3, and so all three padding forms.
    // The fixed seed gives the same bytes on each run.
    for (std::size_t length = 0; length < 300; length += 7) {
        std::string bytes(length, '\0');
        for (char& b : bytes) b = static_cast<char>(rng() & 0xFF);
        std::string text = Cipher::Base64Encode(bytes);
        // The longest input, 294 bytes, makes 392 characters, enough to show up an encoder that
        // wraps its lines.
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_EQ(Cipher::Base64Decode(text), bytes);
    }
}

TEST(Cipher, Base64RejectsMalformedText) {
    // Covers wrong lengths, misplaced or surplus padding, whitespace in any position, text after a
    // padded group, and the URL-safe characters - and _.
    for (const char* bad : {"Zg=", "Zm9v\n", "Zm=v", "Z===", "Zm9v====", "Zm9*", " Zm9v", "Zm9v Zm9v", "====",
                            "Zg==Zg==", "Zm9v-_8="}) {
        EXPECT_FALSE(Cipher::Base64Decode(bad)) << bad;
    }
}
