#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QuorvanePlatform {

// RFC 4648 base64 with the standard alphabet and "=" padding.
std::string base64Encode(std::span<const std::uint8_t> bytes);
std::string base64Encode(std::string_view bytes);
// Appends the base64 text of `bytes` to `out`, one byte per character.
void appendBase64(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes);
constexpr std::size_t base64EncodedLength(std::size_t byteCount) { return (byteCount + 2) / 3 * 4; }

// Strict decoding: the length must be a multiple of four, only the standard alphabet,
// padding only at the end and unused bits zero. Anything else yields nothing.
std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text);

}  // namespace QuorvanePlatform
