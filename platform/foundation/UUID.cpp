/*
 * Draws 16 random bytes, sets the version and variant bits, and writes them as 32 upper-case hex
 * digits in groups of 8, 4, 4, 4 and 12 joined by hyphens, 36 characters in all.
 */
#include "platform/foundation/UUID.h"

#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace QuorvanePlatform {

std::string makeUUIDString() {
    std::array<std::uint8_t, 16> bytes{};
    // RAND_bytes returns 1 on success; any other result throws rather than returning bytes that
    // were not filled.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the system's random source failed");
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant

    static constexpr char hex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += hex[bytes[i] >> 4];
        text += hex[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace QuorvanePlatform
