#include "platform/JsonText.h"

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

constexpr std::uint64_t ones = 0x0101010101010101ULL;
constexpr std::uint64_t highs = 0x8080808080808080ULL;

constexpr std::uint64_t hasZeroByte(std::uint64_t word) {
    return (word - ones) & ~word & highs;
}

// True when none of the eight bytes needs escaping or UTF-8 checking: all are ASCII, none is a
// control character, a quote or a backslash.
bool plainWord(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    std::uint64_t special = (word & highs) | ((word - ones * 0x20) & ~word & highs) |
                            hasZeroByte(word ^ (ones * '"')) | hasZeroByte(word ^ (ones * '\\'));
    return special == 0;
}

bool plainByte(unsigned char byte) {
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
}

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
        if (lead == 0xE0) low = 0xA0;       // no overlong forms
        if (lead == 0xED) high = 0x9F;      // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;       // no overlong forms
        if (lead == 0xF4) high = 0x8F;      // nothing above U+10FFFF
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

void appendEscaped(std::string& out, unsigned char byte) {
    switch (byte) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: {
            static constexpr char hex[] = "0123456789abcdef";
            char escape[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]};
            out.append(escape, sizeof escape);
            return;
        }
    }
}

}  // namespace

bool appendJsonString(std::string& out, std::string_view text) {
    out.push_back('"');
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t at = 0;
    while (at < size) {
        std::size_t runEnd = at;
        while (runEnd + 8 <= size && plainWord(data + runEnd)) runEnd += 8;
        while (runEnd < size && plainByte(static_cast<unsigned char>(data[runEnd]))) ++runEnd;
        out.append(data + at, runEnd - at);
        at = runEnd;
        if (at == size) break;
        auto byte = static_cast<unsigned char>(data[at]);
        if (byte < 0x80) {
            appendEscaped(out, byte);
            ++at;
            continue;
        }
        std::size_t length = utf8SequenceLength(text, at);
        if (length == 0) return false;
        out.append(data + at, length);
        at += length;
    }
    out.push_back('"');
    return true;
}

}  // namespace platform
