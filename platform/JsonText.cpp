/*
 * Writes text as a quoted JSON string, appending it to a std::string or a byte vector.
 * appendString copies runs of plain bytes in bulk, eight at a time where plainWord allows, escapes
 * the ASCII bytes that need it through escapeOf, copies well-formed UTF-8 sequences unchanged and
 * stops with false on a malformed one. appendLatin1JsonString first sums the exact output length
 * from latin1TextLengths, then writes each byte's plain form, two-byte UTF-8 form or escape
 * straight into the grown string.
 */
#include "platform/JsonText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace QuorvanePlatform {

namespace {

constexpr std::uint64_t ones = 0x0101010101010101ULL;
constexpr std::uint64_t highs = 0x8080808080808080ULL;

// Nonzero exactly when some byte of word is zero; only that is used, since borrows may also mark
// bytes above a real zero byte.
constexpr std::uint64_t hasZeroByte(std::uint64_t word) {
    return (word - ones) & ~word & highs;
}

// True when none of the eight bytes needs escaping or UTF-8 checking: all are ASCII, none is a
// control character, a quote or a backslash.
bool plainWord(const char* bytes) {
    std::uint64_t word;
    // The copy reads eight bytes at any alignment; byte order does not matter, since only whether
    // some byte is flagged is used.
    std::memcpy(&word, bytes, sizeof word);
    // Terms flag a byte with its high bit set (non-ASCII), a byte below 0x20 (subtracting 0x20
    // borrows into its high bit), and a byte equal to a quote or a backslash (the XOR zeroes it).
    std::uint64_t special = (word & highs) | ((word - ones * 0x20) & ~word & highs) |
                            hasZeroByte(word ^ (ones * '"')) | hasZeroByte(word ^ (ones * '\\'));
    return special == 0;
}

constexpr bool plainByte(unsigned char byte) {
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
}

// The length of the well-formed UTF-8 sequence at `at` (lead byte >= 0x80), or 0.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    unsigned char lead = byte(0);
    std::size_t length;
    // Only the second byte's range depends on the lead; later bytes may be any continuation byte
    // from 0x80 to 0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Leads 0xC0 and 0xC1 could only start overlong forms, so two-byte leads begin at 0xC2;
    // continuation bytes and leads from 0xF5 up fall to 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;       // no overlong forms
        if (lead == 0xED) high = 0x9F;      // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;       // no overlong forms
        if (lead == 0xF4) high = 0x8F;      // nothing above U+10FFFF
    } else {
        return 0;
    }
    // No underflow, since at is inside text; byte(i) for i of 1 and up is read only after this
    // check. E.g. E2 82 AC: length 3, 0x82 lies within 80 to BF, 0xAC is a continuation byte, so 3
    // is returned.
    if (text.size() - at < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

// The escape of an ASCII byte that cannot stand in a JSON string as it is, the way nlohmann
// writes it.
struct Escape {
    std::array<char, 6> text{};
    std::size_t length = 0;
};

constexpr Escape escapeOf(unsigned char byte) {
    constexpr char hex[] = "0123456789abcdef";
    switch (byte) {
        case '"': return {{'\\', '"'}, 2};
        case '\\': return {{'\\', '\\'}, 2};
        case '\b': return {{'\\', 'b'}, 2};
        case '\f': return {{'\\', 'f'}, 2};
        case '\n': return {{'\\', 'n'}, 2};
        case '\r': return {{'\\', 'r'}, 2};
        case '\t': return {{'\\', 't'}, 2};
        default: return {{'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]}, 6};
    }
}

template <typename Out>
void appendEscaped(Out& out, unsigned char byte) {
    Escape escape = escapeOf(byte);
    detail::appendText(out, std::string_view(escape.text.data(), escape.length));
}

// How many bytes of JSON string text the character of each ISO 8859-1 code takes: one when
// plain, two from U+0080 on (UTF-8), else its escape's.
constexpr std::array<std::uint8_t, 256> latin1TextLengths = [] {
    std::array<std::uint8_t, 256> lengths{};
    for (int code = 0; code < 256; ++code) {
        auto byte = static_cast<unsigned char>(code);
        // E.g. 'A' takes 1, 0xE9 takes 2, '\n' takes 2 and 0x01 takes 6.
        lengths[code] = plainByte(byte) ? 1 : byte >= 0x80 ? 2 : static_cast<std::uint8_t>(escapeOf(byte).length);
    }
    return lengths;
}();

template <typename Out>
bool appendString(Out& out, std::string_view text) {
    out.push_back('"');
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t at = 0;
    // Each pass copies the longest plain run, then handles the one byte or sequence that ended it.
    while (at < size) {
        std::size_t runEnd = at;
        while (runEnd + 8 <= size && plainWord(data + runEnd)) runEnd += 8;
        while (runEnd < size && plainByte(static_cast<unsigned char>(data[runEnd]))) ++runEnd;
        detail::appendText(out, std::string_view(data + at, runEnd - at));
        at = runEnd;
        if (at == size) break;
        auto byte = static_cast<unsigned char>(data[at]);
        if (byte < 0x80) {
            appendEscaped(out, byte);
            ++at;
            continue;
        }
        std::size_t length = utf8SequenceLength(text, at);
        // out keeps the opening quote and everything written before the malformed sequence.
        if (length == 0) return false;
        detail::appendText(out, std::string_view(data + at, length));
        at += length;
    }
    out.push_back('"');
    return true;
}

}  // namespace

void appendLatin1JsonString(std::string& out, std::span<const std::uint8_t> bytes, std::size_t roomAfter) {
    // Two bytes for the quotes, then each byte's exact share, so the writer below fills the space
    // exactly.
    std::size_t length = 2;
    for (auto byte : bytes) length += latin1TextLengths[byte];
    const std::size_t start = out.size();
    // The extra reserve lets the caller append roomAfter more bytes without a reallocation.
    out.reserve(start + length + roomAfter);
    out.resize_and_overwrite(start + length, [&](char* data, std::size_t size) {
        char* next = data + start;
        *next++ = '"';
        for (auto byte : bytes) {
            if (latin1TextLengths[byte] == 1) {
                *next++ = static_cast<char>(byte);
            } else if (byte >= 0x80) {
                *next++ = static_cast<char>(0xC0 | (byte >> 6));
                *next++ = static_cast<char>(0x80 | (byte & 0x3F));
            } else {
                Escape escape = escapeOf(byte);
                next = std::copy_n(escape.text.data(), escape.length, next);
            }
        }
        *next = '"';
        return size;
    });
}

bool appendJsonString(std::string& out, std::string_view text) {
    return appendString(out, text);
}

bool appendJsonString(std::vector<std::uint8_t>& out, std::string_view text) {
    return appendString(out, text);
}

}  // namespace QuorvanePlatform
