/*
 * Turns the runtime's error values into texts. The describeError overloads are what
 * ErrorOf::description calls. ErrorResponse::description combines a status code, the underlying
 * error's text and the reply's size.
 */
#include "runtime/ErrorResponse.h"

namespace QuorvaneRuntime {

std::string describeError(DownloadException error) {
    switch (error) {
    case DownloadException::responseDataMissing: return "DownloadException.responseDataMissing";
    case DownloadException::responseFailed: return "DownloadException.responseFailed";
    case DownloadException::requestMissing: return "DownloadException.requestMissing";
    case DownloadException::requestMissingPath: return "DownloadException.requestMissingPath";
    case DownloadException::requestMissingURL: return "DownloadException.requestMissingURL";
    }
    // Reached only by a value outside the listed enumerators, such as one produced by a cast.
    return "DownloadException";
}

std::string describeError(const DecodableRequestBuilderError& error) {
    using Kind = DecodableRequestBuilderError::Kind;
    switch (error.kind) {
    case Kind::jsonDecoding:
        // A jsonDecoding value without its DecodingError still yields the case name, with empty
        // parentheses.
        return "DecodableRequestBuilderError.jsonDecoding(" +
               (error.decodingError ? error.decodingError->description() : std::string()) + ")";
    case Kind::generalError:
        return "DecodableRequestBuilderError.generalError(" +
               (error.underlyingError ? error.underlyingError->description() : std::string()) + ")";
    case Kind::emptyDataResponse: return "DecodableRequestBuilderError.emptyDataResponse";
    case Kind::nilHTTPResponse: return "DecodableRequestBuilderError.nilHTTPResponse";
    case Kind::unsuccessfulHTTPStatusCode: return "DecodableRequestBuilderError.unsuccessfulHTTPStatusCode";
    }
    return "DecodableRequestBuilderError";
}

std::string ErrorResponse::description() const {
    std::string text = "ErrorResponse(code: " + std::to_string(code);
    text += ", error: " + (error ? error->description() : std::string("none"));
    // The reply is reported by its byte count alone; an absent reply or error reads "none".
    text += ", reply: " + (data ? std::to_string(data->size()) + " bytes" : std::string("none")) + ")";
    return text;
}

}  // namespace QuorvaneRuntime
