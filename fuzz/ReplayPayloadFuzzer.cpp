// The session-replay payload: an event's text, carried compressed as ISO 8859-1 characters when
// it has no other characters, as itself otherwise. Whatever the text, the receiving side gets
// it back.

#include <zlib.h>

#include "QuorvaneSDK/Network/PayloadTransport.h"
#include "fuzz/FuzzCheck.h"

using QuorvaneSDK::PayloadTransport;

namespace {

std::optional<std::vector<std::uint8_t>> inflated(std::span<const std::uint8_t> compressed) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    std::vector<std::uint8_t> output;
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        std::uint8_t buffer[4096];
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        output.insert(output.end(), buffer, buffer + (sizeof buffer - stream.avail_out));
    }
    bool ended = status == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!ended) return std::nullopt;
    return output;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto text = fuzz::textOf(data, size);
    // Any bytes, taken as ISO 8859-1, make a text that the carrying form can hold.
    auto latin1 = PayloadTransport::latin1Text(std::span(data, size));
    auto bytes = PayloadTransport::latin1Bytes(latin1);
    FUZZ_CHECK(bytes && std::equal(bytes->begin(), bytes->end(), data, data + size), "ISO 8859-1 text changed");

    for (std::string_view payload : {text, std::string_view(latin1)}) {
        auto carried = PayloadTransport::encode(payload);
        auto payloadBytes = PayloadTransport::latin1Bytes(payload);
        if (!payloadBytes) {
            FUZZ_CHECK(carried == payload, "a text outside ISO 8859-1 was not carried as itself");
            continue;
        }
        auto compressed = PayloadTransport::latin1Bytes(carried);
        FUZZ_CHECK(compressed.has_value(), "the carried text is not ISO 8859-1");
        FUZZ_CHECK(compressed->size() >= 2 && (*compressed)[0] == 0x78 && (*compressed)[1] == 0xDA,
                   "no zlib header of the best compression");
        auto back = inflated(*compressed);
        FUZZ_CHECK(back.has_value(), "the carried bytes are not one zlib stream");
        FUZZ_CHECK(*back == *payloadBytes, "the payload changed on its way");
    }
    return 0;
}
