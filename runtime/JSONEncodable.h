#pragma once

#include <expected>
#include <string>

#include "platform/Base64.h"
#include "runtime/CodableHelper.h"

namespace runtime {

// The query value of a record: the standard base64 text (no line breaks) of the record's JSON
// as the client's current JSON writer writes it. A record without JSON form gives the error,
// so the caller can report it rather than silently leave the parameter out.
template <Record T>
std::expected<std::string, EncodingError> recordQueryValue(const T& record, const CodableHelper& helper) {
    auto bytes = helper.encode(record);
    if (!bytes) return std::unexpected(std::move(bytes.error()));
    return platform::base64Encode(*bytes);
}

}  // namespace runtime
