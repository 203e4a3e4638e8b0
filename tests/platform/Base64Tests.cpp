/*
 * Checks the standard Base64 encoder and decoder against the RFC 4648 test vectors, a round trip
 * over all 256 byte values, and a set of inputs the decoder must refuse. base64Encode and
 * appendBase64 must produce the same text. base64Decode returns an empty optional for any input it
 * rejects.
 */
#include "platform/foundation/Base64.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

using QuorvanePlatform::base64Decode;
using QuorvanePlatform::base64Encode;

TEST(Base64, EncodesAndDecodesTheRfc4648Vectors) {
    struct Case {
        std::string plain, encoded;
    };
    for (const auto& [plain, encoded] :
         {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"}, Case{"foob", "Zm9vYg=="},
          Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(base64Encode(plain), encoded);
        // Appended after what the buffer already holds, the same text.
        std::vector<std::uint8_t> buffer{'>'};
        QuorvanePlatform::appendBase64(buffer, std::vector<std::uint8_t>(plain.begin(), plain.end()));
        EXPECT_EQ(std::string(buffer.begin(), buffer.end()), ">" + encoded);
        auto decoded = base64Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
}

TEST(Base64, RoundTripsEveryByteValueAtEveryPaddingLength) {
    std::vector<std::uint8_t> bytes(256);
    std::iota(bytes.begin(), bytes.end(), 0);
    // 256 bytes leave one byte over (two '='), 255 leave none, and 254 leave two bytes (one '='),
    // so every padding length is covered.
    for (std::size_t length : {256u, 255u, 254u}) {
        std::vector<std::uint8_t> slice(bytes.begin(), bytes.begin() + length);
        auto encoded = base64Encode(slice);
        EXPECT_EQ(encoded.size() % 4, 0u);
        EXPECT_EQ(encoded.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(base64Decode(encoded), slice);
    }
    // Bytes 0xfb 0xff produce the '+' and '/' digits of the standard alphabet, not the URL-safe
    // '-' and '_'.
    EXPECT_EQ(base64Encode(std::vector<std::uint8_t>{0xfb, 0xff}), "+/8=");
}

TEST(Base64, RefusesAnythingButStrictStandardBase64) {
    // Each string breaks a different rule: missing or short padding, data after padding, padding
    // at the start, a character outside the alphabet or whitespace, URL-safe digits, or non-zero
    // bits left in the padded last group ("Zh==", "Zm9=").
    for (const char* text : {"Zg=", "Zg", "Zm9vY", "Zg==Zg==", "=Zg=", "Z===", "====", "Zm9v!A==", "Zm 9v", "Zm9v\n",
                             "-_8=", "Zh==", "Zm9="}) {
        EXPECT_FALSE(base64Decode(text)) << text;
    }
    // The view holds four NUL bytes after a valid "Zm8=", so decoding must take the whole length
    // into account and not stop at the first NUL.
    EXPECT_FALSE(base64Decode(std::string_view("Zm8=\0\0\0\0", 8)));
}
