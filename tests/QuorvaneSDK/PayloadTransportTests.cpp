/*
 * Checks how payloads travel as text. Each byte maps to the Unicode character with the same code
 * and back, and characters past Latin-1 or malformed UTF-8 are refused. encode turns a Latin-1
 * payload into one zlib stream carried as such text and leaves any other payload unchanged. A
 * reused compressor must write exactly what a fresh best-compression call writes.
 */
#include "QuorvaneSDK/Network/PayloadTransport.h"

#include <gtest/gtest.h>
#include <zlib.h>
#include <nlohmann/json.hpp>

#include <numeric>

using QuorvaneSDK::PayloadTransport;

namespace {

std::vector<std::uint8_t> inflate(const std::vector<std::uint8_t>& compressed, std::size_t expectedSize) {
    // The buffer gets 16 bytes of slack over the expected size, and uncompress sets length to what
    // it wrote, which trims the vector.
    std::vector<std::uint8_t> plain(expectedSize + 16);
    uLongf length = plain.size();
    EXPECT_EQ(uncompress(plain.data(), &length, compressed.data(), compressed.size()), Z_OK);
    plain.resize(length);
    return plain;
}

std::vector<std::uint8_t> allByteValues() {
    std::vector<std::uint8_t> bytes(256);
    std::iota(bytes.begin(), bytes.end(), 0);
    return bytes;
}

}  // namespace

TEST(PayloadTransportTest, EveryByteValueTravelsAsTheCharacterOfTheSameCode) {
    auto bytes = allByteValues();
    std::string text = PayloadTransport::latin1Text(bytes);
    // 128 one-byte and 128 two-byte UTF-8 sequences.
    EXPECT_EQ(text.size(), 128u + 2 * 128u);
    EXPECT_EQ(text.substr(0, 3), std::string("\x00\x01\x02", 3));
    // Bytes below 0x80 stay single characters, while 0xDA becomes the two-byte UTF-8 form of
    // U+00DA.
    EXPECT_EQ(PayloadTransport::latin1Text(std::vector<std::uint8_t>{0x78, 0xDA}), "x\u00DA");
    EXPECT_EQ(PayloadTransport::latin1Text(std::vector<std::uint8_t>{0xFF}), "\u00FF");

    // Through the hub message's JSON text and back, every value survives.
    std::string wire = nlohmann::json(text).dump();
    // Parsing the JSON text back and mapping its characters to bytes must restore all 256 values
    // in order.
    auto readBack = PayloadTransport::latin1Bytes(nlohmann::json::parse(wire).get<std::string>());
    ASSERT_TRUE(readBack);
    EXPECT_EQ(*readBack, bytes);
}

TEST(PayloadTransportTest, Latin1BytesRefuseCharactersOutsideLatin1AndBrokenText) {
    struct Case {
        std::string text;
        bool encodable;
    };
    const Case cases[] = {
        {"plain {\"a\":1}", true}, {"caf\u00E9 \u00FF \u0080", true}, {"\u20AC", false},  // euro sign, three bytes
        {"\U0001F600", false},                                                            // four bytes
        {"\u0100", false},    // first character past Latin-1
        {"\xC3", false},      // truncated sequence
        {"\xC3(", false},     // lead without continuation
        {"\xC0\x80", false},  // overlong form of NUL
        {"\x80", false},      // stray continuation byte
    };
    for (const auto& c : cases) { EXPECT_EQ(PayloadTransport::latin1Bytes(c.text).has_value(), c.encodable) << c.text; }
    EXPECT_EQ(*PayloadTransport::latin1Bytes("\u00E9\u00FF"), (std::vector<std::uint8_t>{0xE9, 0xFF}));
}

TEST(PayloadTransportTest, EncodeCarriesOneZlibStreamOfTheLatin1Bytes) {
    std::string payload = R"({"type":3,"data":{"caf)"
                          "\u00E9"
                          R"(":"x"},"timestamp":1700000000000})";
    std::string encoded = PayloadTransport::encode(payload);

    auto compressed = PayloadTransport::latin1Bytes(encoded);
    ASSERT_TRUE(compressed);
    ASSERT_GE(compressed->size(), 6u);
    // These two bytes are the zlib header that compress2 writes at best compression, the level the
    // compressor test compares against.
    EXPECT_EQ((*compressed)[0], 0x78);
    EXPECT_EQ((*compressed)[1], 0xDA);

    auto latin1 = *PayloadTransport::latin1Bytes(payload);
    EXPECT_EQ(inflate(*compressed, latin1.size()), latin1);
    // The stream ends with the Adler-32 of the uncompressed bytes, big-endian.
    auto checksum = adler32(adler32(0, nullptr, 0), latin1.data(), latin1.size());
    auto tail = compressed->end() - 4;
    EXPECT_EQ((uLong(tail[0]) << 24) | (uLong(tail[1]) << 16) | (uLong(tail[2]) << 8) | uLong(tail[3]), checksum);
}

TEST(PayloadTransportTest, APayloadOutsideLatin1TravelsAsPlainText) {
    std::string payload = R"({"name":"Agent )"
                          "\u20AC"
                          R"("})";
    // The euro sign has no Latin-1 byte, so the payload comes back unchanged instead of
    // compressed.
    EXPECT_EQ(PayloadTransport::encode(payload), payload);
}

TEST(PayloadTransportTest, AnEmptyPayloadStillMakesAValidStream) {
    auto compressed = PayloadTransport::latin1Bytes(PayloadTransport::encode(""));
    ASSERT_TRUE(compressed);
    // Even an empty payload must yield a complete stream that inflates to nothing.
    EXPECT_EQ(inflate(*compressed, 0), std::vector<std::uint8_t>{});
}

TEST(PayloadTransportTest, AKeptCompressorWritesWhatAFreshOneWrites) {
    std::vector<std::uint8_t> noise(200'000);
    std::uint32_t seed = 12345;
    for (auto& byte : noise) {
        // A fixed seed, multiplied and incremented with 32-bit wraparound, keeps only its top byte
        // each step, giving the same noise on every run.
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(seed >> 24);
    }
    std::string repetitive;
    for (int i = 0; i < 5000; ++i) repetitive += "{\"type\":3,\"data\":" + std::to_string(i % 7) + "}";
    // Noise comes first and last, with empty, repetitive and short inputs between. Any state the
    // kept compressor carried from one call to the next would therefore show up as a different
    // stream.
    const std::vector<std::uint8_t> inputs[] = {
        noise,
        {},
        std::vector<std::uint8_t>(repetitive.begin(), repetitive.end()),
        std::vector<std::uint8_t>(noise.begin(), noise.begin() + 1000),
        noise,
    };
    PayloadTransport::Compressor kept;
    for (const auto& input : inputs) {
        uLongf length = compressBound(static_cast<uLong>(input.size()));
        std::vector<std::uint8_t> fresh(length);
        ASSERT_EQ(compress2(fresh.data(), &length, input.data(), input.size(), Z_BEST_COMPRESSION), Z_OK);
        fresh.resize(length);
        auto stream = kept.compress(input);
        EXPECT_EQ(std::vector<std::uint8_t>(stream.begin(), stream.end()), fresh) << input.size() << " bytes";
    }
}
