/*
 * Carries event text compactly: text whose every character is in U+0000 to U+00FF becomes one byte
 * per character, is zlib-compressed, and the compressed bytes are written back as text, each byte
 * as the UTF-8 form of the matching code point. Text with any other character passes through
 * encode unchanged. A Compressor keeps one z_stream and one output buffer across calls and resets
 * the stream each time; the span it returns stays valid until its next compress call or its
 * destruction.
 */
#include "QuorvaneSDK/Network/PayloadTransport.h"

#include <algorithm>
#include <limits>
#include <new>

#include <zlib.h>

namespace QuorvaneSDK {

struct PayloadTransport::Compressor::State {
    z_stream stream{};
    bool initialized = false;
    std::vector<std::uint8_t> output;
};

PayloadTransport::Compressor::Compressor() : state_(std::make_unique<State>()) {}

// deflateEnd runs only after a successful deflateInit.
PayloadTransport::Compressor::~Compressor() {
    if (state_->initialized) deflateEnd(&state_->stream);
}

std::span<const std::uint8_t> PayloadTransport::Compressor::compress(std::span<const std::uint8_t> bytes) {
    z_stream& stream = state_->stream;
    if (!state_->initialized) {
        // An initialization failure is reported as std::bad_alloc.
        if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) throw std::bad_alloc();
        state_->initialized = true;
    } else {
        // Resetting reuses the stream's allocations instead of initializing a new one.
        deflateReset(&stream);
    }
    auto& output = state_->output;
    // Room for the worst case, so that one pass writes the whole stream.
    output.resize(compressBound(static_cast<uLong>(bytes.size())));
    // avail_in and avail_out are uInt, so inputs or outputs larger than its maximum are handed
    // over in pieces.
    constexpr std::size_t chunk = std::numeric_limits<uInt>::max();
    std::size_t inputLeft = bytes.size();
    std::size_t outputLeft = output.size();
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.next_out = output.data();
    int status = Z_OK;
    while (status == Z_OK) {
        if (stream.avail_in == 0) {
            stream.avail_in = static_cast<uInt>(std::min(inputLeft, chunk));
            inputLeft -= stream.avail_in;
        }
        if (stream.avail_out == 0) {
            stream.avail_out = static_cast<uInt>(std::min(outputLeft, chunk));
            outputLeft -= stream.avail_out;
        }
        // Z_FINISH is requested only after the last piece of input has been handed to the stream.
        status = deflate(&stream, inputLeft > 0 ? Z_NO_FLUSH : Z_FINISH);
    }
    // With room for the worst case, only a failed allocation can stop zlib.
    if (status != Z_STREAM_END) throw std::bad_alloc();
    // total_out counts from the last reset, so the span covers exactly this call's stream.
    return std::span<const std::uint8_t>(output.data(), stream.total_out);
}

std::string PayloadTransport::encode(std::string_view payload) {
    auto bytes = latin1Bytes(payload);
    if (!bytes) return std::string(payload);
    return latin1Text(zlibCompress(*bytes));
}

std::optional<std::vector<std::uint8_t>> PayloadTransport::latin1Bytes(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size());
    if (!appendLatin1Bytes(bytes, text)) return std::nullopt;
    return bytes;
}

bool PayloadTransport::appendLatin1Bytes(std::vector<std::uint8_t>& bytes, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto lead = static_cast<std::uint8_t>(text[i]);
        if (lead < 0x80) {
            bytes.push_back(lead);
            continue;
        }
        // U+0080 to U+00FF are exactly the two-byte sequences C2 80 to C3 BF.
        if ((lead != 0xC2 && lead != 0xC3) || i + 1 == text.size()) return false;
        auto continuation = static_cast<std::uint8_t>(text[++i]);
        if ((continuation & 0xC0) != 0x80) return false;
        bytes.push_back(static_cast<std::uint8_t>(((lead & 0x1F) << 6) | (continuation & 0x3F)));
    }
    return true;
}

std::string PayloadTransport::latin1Text(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (auto byte : bytes) {
        if (byte < 0x80) {
            text.push_back(static_cast<char>(byte));
        } else {
            // The inverse of appendLatin1Bytes: 0xE9 becomes C3 A9, which is why the reserve
            // allows two characters per byte.
            text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return text;
}

std::vector<std::uint8_t> PayloadTransport::zlibCompress(std::span<const std::uint8_t> bytes) {
    // A new Compressor per call, so callers share no state.
    Compressor compressor;
    auto stream = compressor.compress(bytes);
    return {stream.begin(), stream.end()};
}

}  // namespace QuorvaneSDK
