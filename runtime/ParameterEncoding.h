#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "runtime/APIHelper.h"
#include "runtime/Error.h"
#include "runtime/ParameterValue.h"
#include "runtime/URLRequest.h"

namespace QuorvaneRuntime {

// The request with its parameters applied, or the error that keeps it from being sent.
using ParameterEncodingResult = std::expected<URLRequest, std::shared_ptr<const Error>>;

// Puts a builder's parameters into a request: into its URL's query or into its body. The
// request given is never changed; a failure leaves nothing of a partial body behind.
class ParameterEncoding {
public:
    virtual ~ParameterEncoding() = default;
    virtual ParameterEncodingResult encode(URLRequest request, const std::optional<Parameters>& parameters) const = 0;
};

// A file to upload that could not be read.
struct FileReadError {
    std::string fileName;
    std::error_code error;
    bool operator==(const FileReadError&) const = default;
};
std::string describeError(const FileReadError& error);

// "name=value" pairs joined by "&", every character but RFC 3986's unreserved ones
// percent-encoded, so that "+", "&" and "=" inside a value reach the server as they are.
std::string percentEncodedQuery(const std::vector<URLQueryItem>& items);

// The same pairs in application/x-www-form-urlencoded form (a space becomes "+").
std::string formURLEncodedBody(const std::vector<URLQueryItem>& items);

// The parameters as query items (APIHelper's mapping: absent values dropped, lists exploded,
// items sorted by name); none when no item results.
std::optional<std::vector<URLQueryItem>> queryItems(const Parameters& parameters);

// Parameters into the URL's query (GET and HEAD).
class URLEncoding : public ParameterEncoding {
public:
    ParameterEncodingResult encode(URLRequest request, const std::optional<Parameters>& parameters) const override;
};

// Parameters as an application/x-www-form-urlencoded body.
class FormURLEncoding : public ParameterEncoding {
public:
    ParameterEncodingResult encode(URLRequest request, const std::optional<Parameters>& parameters) const override;
};

// The "body" parameter (bytes or a file) as the raw body.
class OctetStreamEncoding : public ParameterEncoding {
public:
    ParameterEncodingResult encode(URLRequest request, const std::optional<Parameters>& parameters) const override;
};

// The whole content of a file, or why it could not be read.
std::expected<std::vector<std::uint8_t>, std::shared_ptr<const Error>> readWholeFile(const FileURL& file);

}  // namespace QuorvaneRuntime
