#include "platform/foundation/JsonText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace QuorvanePlatform {

namespace {

#if defined(__SSE2__)
// Sixteen bytes are looked at per step.
constexpr std::size_t stride = 16;

// How many of the sixteen bytes at `bytes`, from the first, need neither escaping nor UTF-8
// checking: no control character, no quote, no backslash, nothing above ASCII (which the signed
// comparison with 0x20 catches with the control characters).
int plainPrefixLength(const char* bytes) {
    __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    __m128i special = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('"')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\\'))),
        _mm_cmplt_epi8(chunk, _mm_set1_epi8(0x20)));
    auto mask = static_cast<unsigned>(_mm_movemask_epi8(special));
    return mask == 0 ? 16 : std::countr_zero(mask);
}
#else
constexpr std::size_t stride = 8;

constexpr std::uint64_t ones = 0x0101010101010101ULL;
constexpr std::uint64_t highs = 0x8080808080808080ULL;

constexpr std::uint64_t hasZeroByte(std::uint64_t word) { return (word - ones) & ~word & highs; }

// How many of the eight bytes at `bytes`, from the first, need neither escaping nor UTF-8
// checking: ASCII, no control character, no quote, no backslash. The lowest byte each test
// flags is exact (a borrow only ever flags bytes above a true match), so the lowest of them all
// is the first byte that is not plain.
int plainPrefixLength(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    // The first byte in memory becomes the lowest, where borrows start.
    if constexpr (std::endian::native == std::endian::big) word = std::byteswap(word);
    std::uint64_t special = (word & highs) | ((word - ones * 0x20) & ~word & highs) | hasZeroByte(word ^ (ones * '"')) |
                            hasZeroByte(word ^ (ones * '\\'));
    return special == 0 ? 8 : std::countr_zero(special) / 8;
}
#endif

constexpr bool plainByte(unsigned char byte) { return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\'; }

// The length of the well-formed UTF-8 sequence at `at` (lead byte >= 0x80), or 0.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    unsigned char lead = byte(0);
    std::size_t length;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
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

// Every escape, looked up instead of worked out per escaped byte.
constexpr std::array<Escape, 0x80> escapes = [] {
    std::array<Escape, 0x80> table{};
    for (unsigned byte = 0; byte < 0x80; ++byte) {
        if (!plainByte(static_cast<unsigned char>(byte))) table[byte] = escapeOf(static_cast<unsigned char>(byte));
    }
    return table;
}();

// Writes the escape of an ASCII byte that is not plain at `at`, which has room for the widest
// escape: one fixed-size copy whatever its length. Returns the escape's end.
char* writeEscaped(char* at, unsigned char byte) {
    const Escape& escape = escapes[byte];
    std::memcpy(at, escape.text.data(), escape.text.size());
    return at + escape.length;
}

// The JSON string text of each ISO 8859-1 code: itself when plain, its UTF-8 form from U+0080
// on, else its escape; padded to eight bytes so that one fixed-size store writes any of them.
struct Latin1Text {
    std::array<char, 7> text{};
    std::uint8_t length = 0;
};
static_assert(sizeof(Latin1Text) == 8);

constexpr std::array<Latin1Text, 256> latin1Texts = [] {
    std::array<Latin1Text, 256> texts{};
    for (int code = 0; code < 256; ++code) {
        auto byte = static_cast<unsigned char>(code);
        Latin1Text& entry = texts[code];
        if (plainByte(byte)) {
            entry.text[0] = static_cast<char>(byte);
            entry.length = 1;
        } else if (byte >= 0x80) {
            entry.text[0] = static_cast<char>(0xC0 | (byte >> 6));
            entry.text[1] = static_cast<char>(0x80 | (byte & 0x3F));
            entry.length = 2;
        } else {
            Escape escape = escapeOf(byte);
            std::copy_n(escape.text.begin(), escape.length, entry.text.begin());
            entry.length = static_cast<std::uint8_t>(escape.length);
        }
    }
    return texts;
}();

// Only the lengths, for measuring a text before writing it: a quarter of a cache line's worth.
constexpr std::array<std::uint8_t, 256> latin1TextLengths = [] {
    std::array<std::uint8_t, 256> lengths{};
    for (int code = 0; code < 256; ++code) lengths[code] = latin1Texts[code].length;
    return lengths;
}();

// A text is escaped a block at a time into a buffer with room for the block's worst case, and
// the buffer appended at once: writing the escapes costs plain stores, not an append each.
constexpr std::size_t blockLength = 1024;
constexpr std::size_t widestEscape = Escape{}.text.size();  // \u00XX
constexpr std::size_t longestSequenceTail = 3;              // of a UTF-8 sequence that starts in the block
using EscapeBuffer = std::array<char, blockLength * widestEscape + longestSequenceTail>;

// Escapes `text` from `at` up to `blockEnd` (or just past it, to finish a UTF-8 sequence) into
// `written`, moving both on. False at a byte that is not well-formed UTF-8.
bool escapeBlock(std::string_view text, std::size_t& at, std::size_t blockEnd, char*& written) {
    const char* data = text.data();
    while (at < blockEnd) {
        if (at + stride <= blockEnd) {
            // A stride of bytes is copied at once; those from the first special one on are
            // written over.
            std::memcpy(written, data + at, stride);
            auto plain = static_cast<std::size_t>(plainPrefixLength(data + at));
            written += plain;
            at += plain;
            if (plain == stride) continue;
        } else if (plainByte(static_cast<unsigned char>(data[at]))) {
            *written++ = data[at++];
            continue;
        }
        auto byte = static_cast<unsigned char>(data[at]);
        if (byte < 0x80) {
            written = writeEscaped(written, byte);
            ++at;
            continue;
        }
        std::size_t length = utf8SequenceLength(text, at);
        if (length == 0) return false;
        std::memcpy(written, data + at, length);
        written += length;
        at += length;
    }
    return true;
}

template <typename Out>
bool appendString(Out& out, std::string_view text) {
    out.push_back('"');
    EscapeBuffer buffer;
    std::size_t at = 0;
    while (at < text.size()) {
        char* written = buffer.data();
        bool valid = escapeBlock(text, at, std::min(text.size(), at + blockLength), written);
        detail::appendText(out, std::string_view(buffer.data(), static_cast<std::size_t>(written - buffer.data())));
        if (!valid) return false;
    }
    out.push_back('"');
    return true;
}

}  // namespace

void appendLatin1JsonString(std::string& out, std::span<const std::uint8_t> bytes, std::size_t roomAfter) {
    std::size_t length = 2;
    for (auto byte : bytes) length += latin1TextLengths[byte];
    // Each character's text is stored eight bytes at a time; the last store may reach this far
    // past the closing quote's place, into room that is then given back.
    constexpr std::size_t overreach = sizeof(Latin1Text) - 1;
    const std::size_t start = out.size();
    out.reserve(start + length + std::max(roomAfter, overreach));
    out.resize_and_overwrite(start + length + overreach, [&](char* data, std::size_t) {
        char* next = data + start;
        *next++ = '"';
        for (auto byte : bytes) {
            const Latin1Text& text = latin1Texts[byte];
            std::memcpy(next, &text, sizeof text);
            next += text.length;
        }
        *next = '"';
        return start + length;
    });
}

bool appendJsonString(std::string& out, std::string_view text) { return appendString(out, text); }

bool appendJsonString(std::vector<std::uint8_t>& out, std::string_view text) { return appendString(out, text); }

}  // namespace QuorvanePlatform
