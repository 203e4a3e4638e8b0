#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/CodingError.h"
#include "runtime/Error.h"
#include "runtime/URLRequest.h"

namespace QuorvaneRuntime {

enum class DownloadException {
    responseDataMissing,
    responseFailed,
    requestMissing,
    requestMissingPath,
    requestMissingURL
};
std::string describeError(DownloadException error);

// Why a builder refused a reply. Only the three cases without payload are raised by the
// runtime; the other two are for callers and custom builders.
struct DecodableRequestBuilderError {
    enum class Kind { jsonDecoding, generalError, emptyDataResponse, nilHTTPResponse, unsuccessfulHTTPStatusCode };

    Kind kind = Kind::generalError;
    std::optional<DecodingError> decodingError;    // jsonDecoding
    std::shared_ptr<const Error> underlyingError;  // generalError

    static DecodableRequestBuilderError jsonDecoding(DecodingError error) {
        return {Kind::jsonDecoding, std::move(error), nullptr};
    }
    static DecodableRequestBuilderError generalError(std::shared_ptr<const Error> error) {
        return {Kind::generalError, std::nullopt, std::move(error)};
    }
    static DecodableRequestBuilderError emptyDataResponse() { return {Kind::emptyDataResponse, std::nullopt, nullptr}; }
    static DecodableRequestBuilderError nilHTTPResponse() { return {Kind::nilHTTPResponse, std::nullopt, nullptr}; }
    static DecodableRequestBuilderError unsuccessfulHTTPStatusCode() {
        return {Kind::unsuccessfulHTTPStatusCode, std::nullopt, nullptr};
    }
};
std::string describeError(const DecodableRequestBuilderError& error);

// Errors of the record engine, carried as underlying errors.
inline std::string describeError(const DecodingError& error) { return error.description(); }
inline std::string describeError(const EncodingError& error) { return error.description(); }

// The clients' only failure value.
//   -1  the transport reported an error (cancellation included)
//   -2  the reply is not an HTTP reply
//   415 the request could not be built or encoded; nothing was sent
//   400 a download could not be stored
//   otherwise the HTTP status of the reply
struct ErrorResponse {
    std::int64_t code = 0;
    std::optional<std::vector<std::uint8_t>> data;
    std::optional<URLResponse> response;
    std::shared_ptr<const Error> error;

    // The code, the underlying error's description and the size of the reply; never the reply
    // bytes or any header, which may carry a token.
    std::string description() const;
};

}  // namespace QuorvaneRuntime
