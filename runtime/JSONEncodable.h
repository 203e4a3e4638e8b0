#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <vector>

#include "platform/foundation/Base64.h"
#include "runtime/CodableHelper.h"
#include "runtime/ParameterValue.h"

namespace QuorvaneRuntime {

// The query value of a record: the standard base64 text (no line breaks) of the record's JSON
// as the client's current JSON writer writes it. A record without JSON form gives the error,
// so the caller can report it rather than silently leave the parameter out.
template <Record T>
std::expected<std::string, EncodingError> recordQueryValue(const T& record, const CodableHelper& helper) {
    auto bytes = helper.encode(record);
    if (!bytes) return std::unexpected(std::move(bytes.error()));
    return QuorvanePlatform::base64Encode(*bytes);
}

// Query values of the plain types: the value itself; bytes as base64 text.
inline ParameterValue queryValue(std::string value) { return ParameterValue(std::move(value)); }
inline ParameterValue queryValue(bool value) { return ParameterValue(value); }
inline ParameterValue queryValue(std::int64_t value) { return ParameterValue(value); }
inline ParameterValue queryValue(const std::vector<std::uint8_t>& value) {
    return ParameterValue(QuorvanePlatform::base64Encode(value));
}

// The query value of any parameter an operation may pass, as the query mapping takes it.
template <typename T>
std::expected<ParameterValue, EncodingError> queryParameter(const T& value, const CodableHelper& helper) {
    if constexpr (Record<T>) {
        auto text = recordQueryValue(value, helper);
        if (!text) return std::unexpected(std::move(text.error()));
        return ParameterValue(std::move(*text));
    } else {
        return queryValue(value);
    }
}

}  // namespace QuorvaneRuntime
