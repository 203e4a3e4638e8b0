/*
 * Encodes and strictly decodes standard base64. Encoding turns each whole three-byte group into
 * four characters through two lookups in pairTable, then writes a padded tail for one or two
 * leftover bytes. Both public encoders size their output with base64EncodedLength first, so
 * encodeInto writes into room already there. Decoding checks the length and padding, then maps
 * each character through decodeTable, where -1 marks bytes outside the alphabet.
 */
#include "platform/foundation/Base64.h"

#include <array>
#include <cstring>

namespace QuorvanePlatform {
namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> makeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (int i = 0; i < 64; ++i) { table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i); }
    return table;
}
constexpr auto decodeTable = makeDecodeTable();

// The two characters of every twelve bits: a group of three bytes is two look-ups.
constexpr std::array<std::array<char, 2>, 4096> pairTable = [] {
    std::array<std::array<char, 2>, 4096> table{};
    for (int bits = 0; bits < 4096; ++bits) table[bits] = {alphabet[bits >> 6], alphabet[bits & 63]};
    return table;
}();

// Writes the base64 text of `bytes` at `out`, which has room for base64EncodedLength() characters.
template <typename Byte, typename Char>
void encodeInto(std::span<const Byte> bytes, Char* out) {
    static_assert(sizeof(Char) == 1);
    auto at = [&](std::size_t i) { return std::uint32_t(std::uint8_t(bytes[i])); };
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Example: bytes 0x01 0x02 0x03 give n = 0x010203; n >> 12 = 0x010 and n & 0xFFF = 0x203
        // pick the two character pairs.
        std::uint32_t n = (at(i) << 16) | (at(i + 1) << 8) | at(i + 2);
        std::memcpy(out, pairTable[n >> 12].data(), 2);
        std::memcpy(out + 2, pairTable[n & 0xFFF].data(), 2);
        out += 4;
    }
    std::size_t rest = bytes.size() - i;
    if (rest == 0) return;
    auto put = [&](std::uint32_t sextet) { *out++ = static_cast<Char>(alphabet[sextet & 63]); };
    // Missing bytes read as zero, so one leftover byte yields two characters and "==", and two
    // yield three characters and "=".
    std::uint32_t n = (at(i) << 16) | (rest == 2 ? at(i + 1) << 8 : 0);
    put(n >> 18);
    put(n >> 12);
    if (rest == 2) {
        put(n >> 6);
    } else {
        *out++ = '=';
    }
    *out = '=';
}

template <typename Byte>
std::string encode(std::span<const Byte> bytes) {
    std::string out(base64EncodedLength(bytes.size()), '\0');
    encodeInto(bytes, out.data());
    return out;
}

}  // namespace

std::string base64Encode(std::span<const std::uint8_t> bytes) { return encode(bytes); }

void appendBase64(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes) {
    std::size_t start = out.size();
    // The vector grows first so that encodeInto writes in place after the existing content.
    out.resize(start + base64EncodedLength(bytes.size()));
    encodeInto(bytes, out.data() + start);
}

std::string base64Encode(std::string_view bytes) { return encode(std::span<const char>(bytes.data(), bytes.size())); }

std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // Only the last two characters are counted as padding; an "=" elsewhere fails below. For
    // example, "A===" gives padding 2, and its "=" at j = 1 is refused because 1 < 2.
    if (!text.empty() && text.back() == '=') padding = (text[text.size() - 2] == '=') ? 2 : 1;

    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool lastGroup = i + 4 == text.size();
        std::uint32_t n = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            std::int8_t value = 0;
            // A padding character adds six zero bits, keeping n aligned as if four sextets had
            // been read.
            if (c == '=') {
                if (!lastGroup || j < 4 - padding) return std::nullopt;
            } else {
                value = decodeTable[static_cast<unsigned char>(c)];
                if (value < 0) return std::nullopt;
            }
            n = (n << 6) | static_cast<std::uint32_t>(value);
        }
        // Example: with padding 2 the last group yields one byte, taken from n >> 16, and its
        // remaining sixteen bits must be zero.
        std::size_t produced = lastGroup ? 3 - padding : 3;
        // Unused low bits of a padded group must be zero, as RFC 4648 requires of encoders.
        if (lastGroup && padding == 1 && (n & 0xFF) != 0) return std::nullopt;
        if (lastGroup && padding == 2 && (n & 0xFFFF) != 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (produced > 1) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (produced > 2) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

}  // namespace QuorvanePlatform
