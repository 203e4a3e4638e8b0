/*
 * Turns any JSON value into pretty-printed "jsonData" parameters without going through the record
 * engine.
 */
#include "runtime/JSONEncodingHelper.h"

namespace QuorvaneRuntime {

std::optional<Parameters> JSONEncodingHelper::encodingParameters(const std::optional<AnyJSON>& value) {
    if (!value) return std::nullopt;
    JSONEncoder encoder;
    encoder.prettyPrinted = true;
    auto json = encodeJSON(*value, encoder.options);
    // Carries an encoding error forward as the result, so one check covers both steps.
    auto bytes = json ? encoder.serialize(*json) : std::expected<Bytes, EncodingError>(std::unexpected(json.error()));
    if (!bytes) {
        // The error goes to standard output, and the request is sent without a body.
        std::cout << bytes.error().description() << std::endl;
        return std::nullopt;
    }
    return JSONDataEncoding::encodingParameters(std::optional(std::move(*bytes)));
}

}  // namespace QuorvaneRuntime
