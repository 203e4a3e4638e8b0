/*
 * Hashes the bytes in one EVP_Digest call and spells each digest byte as two lower-case hex
 * digits, high nibble first.
 */
#include "QuorvaneSDK/Tools/SHA256HexDigest.h"

#include <array>

#include <openssl/evp.h>

namespace QuorvaneSDK {

std::optional<std::string> sha256HexDigest(std::span<const std::uint8_t> bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        return std::nullopt;
    }
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string text;
    // For SHA-256 `length` is 32, giving 64 characters.
    text.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        text.push_back(hexDigits[digest[i] >> 4]);
        text.push_back(hexDigits[digest[i] & 0x0f]);
    }
    return text;
}

}  // namespace QuorvaneSDK
