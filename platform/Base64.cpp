/*
 * Converts bytes to and from standard Base64 text with the "+/" alphabet and "=" padding. Encoding
 * packs three bytes into 24 bits and emits four 6-bit alphabet indices per group. Decoding is
 * strict: it refuses any text that this encoding would not produce.
 */
#include "platform/Base64.h"

#include <array>

namespace QuorvanePlatform {
namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each byte to its 6-bit value, or to -1 for any character outside the alphabet, '=' and
// whitespace included.
constexpr std::array<std::int8_t, 256> makeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}
constexpr auto decodeTable = makeDecodeTable();

template <typename Byte>
std::string encode(std::span<const Byte> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t n = (std::uint32_t(std::uint8_t(bytes[i])) << 16) |
                          (std::uint32_t(std::uint8_t(bytes[i + 1])) << 8) |
                          std::uint32_t(std::uint8_t(bytes[i + 2]));
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += alphabet[(n >> 6) & 63];
        out += alphabet[n & 63];
    }
    // One or two leftover bytes give two or three characters plus padding: the single byte 0x4D
    // gives indices 19 and 16, "TQ==".
    std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        std::uint32_t n = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        std::uint32_t n = (std::uint32_t(std::uint8_t(bytes[i])) << 16) |
                          (std::uint32_t(std::uint8_t(bytes[i + 1])) << 8);
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += alphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

}  // namespace

std::string base64Encode(std::span<const std::uint8_t> bytes) { return encode(bytes); }

std::string base64Encode(std::string_view bytes) {
    return encode(std::span<const char>(bytes.data(), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text) {
    // Text whose length is not a multiple of four is refused; empty text decodes to no bytes.
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // The length is at least four here, so the index is valid; the padding count fixes where '='
    // may stand.
    if (!text.empty() && text.back() == '=') padding = (text[text.size() - 2] == '=') ? 2 : 1;

    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool lastGroup = i + 4 == text.size();
        std::uint32_t n = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            std::int8_t value = 0;
            if (c == '=') {
                // '=' may only fill the last group's final padding places, adding zero bits;
                // "AB=C" and "A===" are refused.
                if (!lastGroup || j < 4 - padding) return std::nullopt;
            } else {
                value = decodeTable[static_cast<unsigned char>(c)];
                if (value < 0) return std::nullopt;
            }
            n = (n << 6) | static_cast<std::uint32_t>(value);
        }
        // One padding character leaves two bytes, two leave one.
        std::size_t produced = lastGroup ? 3 - padding : 3;
        // Unused low bits of a padded group must be zero, as RFC 4648 requires of encoders.
        if (lastGroup && padding == 1 && (n & 0xFF) != 0) return std::nullopt;
        // This refuses "TR==", whose second character carries set bits that no decoded byte uses.
        if (lastGroup && padding == 2 && (n & 0xFFFF) != 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (produced > 1) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (produced > 2) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

}  // namespace QuorvanePlatform
