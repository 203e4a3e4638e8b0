/*
 * Turns hexadecimal colour text into a colour. Blanks are trimmed, letters upper-cased and one
 * leading '#' dropped. The length is then checked in characters, and the digits are scanned into a
 * number whose bytes become the components.
 */
#include "QuorvaneSDK/UI/HexColor.h"

#include <cctype>
#include <cstdint>
#include <string>

namespace QuorvaneSDK {
namespace {

bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char byte : text) {
        // Bytes of the form 10xxxxxx are not counted, so each UTF-8 character counts once.
        if ((byte & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Reads hexadecimal digits from the start (after an optional "0X"), stopping at the first other
// character; no digit gives 0.
std::uint64_t scanHex(std::string_view text) {
    // The "0X" is dropped only when a digit follows it. Scanning relies on letters arriving
    // upper-cased from colorWithHex, for the 'A' arithmetic.
    if (text.size() > 2 && text[0] == '0' && text[1] == 'X' && std::isxdigit(static_cast<unsigned char>(text[2]))) {
        text.remove_prefix(2);
    }
    std::uint64_t value = 0;
    for (char c : text) {
        auto digit = static_cast<unsigned char>(c);
        if (!std::isxdigit(digit)) break;
        value = value * 16 + static_cast<std::uint64_t>(std::isdigit(digit) ? digit - '0' : digit - 'A' + 10);
    }
    return value;
}

}  // namespace

QuorvanePlatform::ViewColor colorWithHex(std::string_view hex) {
    while (!hex.empty() && isBlank(static_cast<unsigned char>(hex.front()))) hex.remove_prefix(1);
    while (!hex.empty() && isBlank(static_cast<unsigned char>(hex.back()))) hex.remove_suffix(1);
    std::string text(hex);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!text.empty() && text.front() == '#') text.erase(0, 1);

    std::size_t length = characterCount(text);
    // "#FF8000" is 6 characters after the '#' is dropped, so it is opaque; a 7-character text
    // gives clearColor.
    if (length != 6 && length != 8) return QuorvanePlatform::ViewColor::clearColor();
    std::uint64_t value = scanHex(text);
    auto component = [value](int shift) { return static_cast<double>((value >> shift) & 0xFF) / 255.0; };
    // For "80FF8000", red is 1, green 128/255 and blue 0, and alpha is 128/255 from the top byte.
    return {component(16), component(8), component(0), length == 8 ? component(24) : 1.0};
}

}  // namespace QuorvaneSDK
