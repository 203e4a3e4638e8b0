#include "QuorvaneSDK/Network/PayloadTransport.h"

#include <new>

#include <zlib.h>

namespace QuorvaneSDK {

std::string PayloadTransport::encode(std::string_view payload) {
    auto bytes = latin1Bytes(payload);
    if (!bytes) return std::string(payload);
    return latin1Text(zlibCompress(*bytes));
}

std::optional<std::vector<std::uint8_t>> PayloadTransport::latin1Bytes(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto lead = static_cast<std::uint8_t>(text[i]);
        if (lead < 0x80) {
            bytes.push_back(lead);
            continue;
        }
        // U+0080 to U+00FF are exactly the two-byte sequences C2 80 to C3 BF.
        if ((lead != 0xC2 && lead != 0xC3) || i + 1 == text.size()) return std::nullopt;
        auto continuation = static_cast<std::uint8_t>(text[++i]);
        if ((continuation & 0xC0) != 0x80) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(((lead & 0x1F) << 6) | (continuation & 0x3F)));
    }
    return bytes;
}

std::string PayloadTransport::latin1Text(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (auto byte : bytes) {
        if (byte < 0x80) {
            text.push_back(static_cast<char>(byte));
        } else {
            text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return text;
}

std::vector<std::uint8_t> PayloadTransport::zlibCompress(std::span<const std::uint8_t> bytes) {
    uLongf length = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> compressed(length);
    int status = compress2(compressed.data(), &length, bytes.data(), static_cast<uLong>(bytes.size()),
                           Z_BEST_COMPRESSION);
    // With a buffer of compressBound() bytes, only a failed allocation can stop zlib.
    if (status != Z_OK) throw std::bad_alloc();
    compressed.resize(length);
    return compressed;
}

}  // namespace QuorvaneSDK
