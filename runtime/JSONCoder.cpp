#include "runtime/JSONCoder.h"

#include "platform/foundation/BoundedJSON.h"
#include "platform/foundation/JsonText.h"

namespace QuorvaneRuntime {

std::expected<Bytes, EncodingError> JSONEncoder::serialize(const OrderedJSON& json) const {
    // Written once, straight into the bytes that travel, in the form of nlohmann's dump.
    const int indent = prettyPrinted ? 2 : -1;
    Bytes bytes;
    bytes.reserve(QuorvanePlatform::jsonSizeHint(json, indent));
    if (!QuorvanePlatform::appendJson(bytes, json, indent)) {
        // Texts are checked while encoding; this catches values built by hand.
        return std::unexpected(EncodingError{{}, "Unable to encode a text that is not valid UTF-8."});
    }
    return bytes;
}

std::expected<AnyJSON, DecodingError> JSONDecoder::parse(std::span<const std::uint8_t> data) {
    auto json =
        QuorvanePlatform::parseBoundedJSON(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    if (!json && json.error() == QuorvanePlatform::JSONParseError::tooDeep) {
        return std::unexpected(DecodingError{
            DecodingError::Kind::dataCorrupted,
            {},
            "The given data nests JSON deeper than " + std::to_string(QuorvanePlatform::maxJSONDepth) + " levels."});
    }
    if (!json) {
        return std::unexpected(
            DecodingError{DecodingError::Kind::dataCorrupted, {}, "The given data was not valid JSON."});
    }
    return std::move(*json);
}

}  // namespace QuorvaneRuntime
