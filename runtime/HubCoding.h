#pragma once

#include <expected>

#include "runtime/Coding.h"

namespace QuorvaneRuntime {

// The hub road: arguments of hub messages. Dates are written as seconds since
// 2001-01-01T00:00:00Z (a JSON number); on reading, a date may also be ISO 8601 text.
inline EncodingOptions hubEncodingOptions() { return {DateEncodingStrategy::secondsSinceReferenceDate, nullptr}; }
inline DecodingOptions hubDecodingOptions() {
    return {DateDecodingStrategy::secondsSinceReferenceDateOrISO8601Text, nullptr};
}

template <typename T>
std::expected<nlohmann::json, EncodingError> encodeHubArgument(const T& value) {
    auto json = encodeJSON(value, hubEncodingOptions());
    if (!json) return std::unexpected(std::move(json.error()));
    return nlohmann::json(*json);
}

// Same, keeping the members in declaration order.
template <typename T>
std::expected<OrderedJSON, EncodingError> encodeOrderedHubArgument(const T& value) {
    return encodeJSON(value, hubEncodingOptions());
}

template <typename T, typename Json>
std::expected<T, DecodingError> decodeHubArgument(const Json& argument) {
    return decodeJSON<T>(argument, hubDecodingOptions());
}

}  // namespace QuorvaneRuntime
