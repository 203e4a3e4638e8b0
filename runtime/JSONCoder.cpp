#include "runtime/JSONCoder.h"

namespace runtime {

std::expected<Bytes, EncodingError> JSONEncoder::serialize(const OrderedJSON& json) const {
    std::string text;
    try {
        text = json.dump(prettyPrinted ? 2 : -1);
    } catch (const nlohmann::json::exception&) {
        // Texts are checked while encoding; this catches values built by hand.
        return std::unexpected(EncodingError{{}, "Unable to encode a text that is not valid UTF-8."});
    }
    return Bytes(text.begin(), text.end());
}

std::expected<AnyJSON, DecodingError> JSONDecoder::parse(std::span<const std::uint8_t> data) {
    auto json = AnyJSON::parse(data.begin(), data.end(), nullptr, false);
    if (json.is_discarded()) {
        return std::unexpected(
            DecodingError{DecodingError::Kind::dataCorrupted, {}, "The given data was not valid JSON."});
    }
    return json;
}

}  // namespace runtime
