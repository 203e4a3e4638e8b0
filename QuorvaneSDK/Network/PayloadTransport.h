#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QuorvaneSDK {

// How a session-replay event travels in CustomerEvent.payload: the event's ISO 8859-1 bytes are
// compressed into one zlib stream (header 0x78 0xDA), and the compressed bytes are carried as
// text, one character per byte (byte 0xDA becomes U+00DA). An event holding a character outside
// ISO 8859-1 travels as its plain text. Texts here are UTF-8.
class PayloadTransport {
public:
    // Compresses one stream after another with the same zlib state and output buffer, so that
    // a stream of frames neither sets zlib up again nor asks for fresh memory each time.
    class Compressor {
    public:
        Compressor();
        ~Compressor();
        Compressor(const Compressor&) = delete;
        Compressor& operator=(const Compressor&) = delete;

        // One zlib stream (RFC 1950) of `bytes` at the best compression; valid until the next call.
        std::span<const std::uint8_t> compress(std::span<const std::uint8_t> bytes);

    private:
        struct State;
        std::unique_ptr<State> state_;
    };

    // The text to put in CustomerEvent.payload for `payload`.
    static std::string encode(std::string_view payload);

    // One byte per character, or nothing when a character is outside ISO 8859-1 (or the text is
    // not valid UTF-8).
    static std::optional<std::vector<std::uint8_t>> latin1Bytes(std::string_view text);
    // Same, appended to `bytes`; false when a character is outside ISO 8859-1, `bytes` then
    // holding a part.
    static bool appendLatin1Bytes(std::vector<std::uint8_t>& bytes, std::string_view text);
    // Each byte as the character of the same code.
    static std::string latin1Text(std::span<const std::uint8_t> bytes);
    // One zlib stream (RFC 1950) at the best compression.
    static std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> bytes);
};

}  // namespace QuorvaneSDK
