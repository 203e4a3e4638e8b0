#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace QuorvaneSDK {

// The SHA-256 digest of `bytes` as 64 lower-case hexadecimal digits; nothing only when the
// crypto library cannot compute it.
std::optional<std::string> sha256HexDigest(std::span<const std::uint8_t> bytes);

}  // namespace QuorvaneSDK
