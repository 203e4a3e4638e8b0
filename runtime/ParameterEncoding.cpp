/*
 * Applies request parameters to a URLRequest in three ways: as a percent-encoded URL query, as a
 * form-urlencoded body, or as a raw octet-stream body taken from bytes or a file read in whole.
 * The query and form encoders share one escaping routine and differ only in whether a space
 * becomes '+'. Parameters reach both as URLQueryItems through APIHelper::mapValuesToQueryItems.
 * Failures are returned as shared Error values inside std::expected.
 */
#include "runtime/ParameterEncoding.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>

#include "runtime/ErrorResponse.h"
#include "runtime/URLParts.h"

namespace QuorvaneRuntime {

namespace {

// The RFC 3986 unreserved set. Every other byte is escaped, including '&', '=' and '+', so values
// cannot break the query syntax.
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// "a b&c" gives "a%20b%26c" for a query and "a+b%26c" for a form body.
void appendPercentEncoded(std::string& out, std::string_view text, bool spaceAsPlus) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ' && spaceAsPlus) {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
}

// An item with no value is written as its name alone with no '=', so [x, y=1] joins as "x&y=1".
std::string joinedItems(const std::vector<URLQueryItem>& items, bool spaceAsPlus) {
    std::string text;
    for (const auto& item : items) {
        if (!text.empty()) text += '&';
        appendPercentEncoded(text, item.name, spaceAsPlus);
        if (item.value) {
            text += '=';
            appendPercentEncoded(text, *item.value, spaceAsPlus);
        }
    }
    return text;
}

}  // namespace

std::optional<std::vector<URLQueryItem>> queryItems(const Parameters& parameters) {
    // Copies the parameters into the optional form so the same item mapping used for operation
    // queries applies here.
    APIHelper::OptionalParameters optional(parameters.begin(), parameters.end());
    return APIHelper::mapValuesToQueryItems(optional);
}

std::string describeError(const FileReadError& error) {
    return "The file " + error.fileName + " could not be read: " + error.error.message();
}

std::string percentEncodedQuery(const std::vector<URLQueryItem>& items) { return joinedItems(items, false); }

std::string formURLEncodedBody(const std::vector<URLQueryItem>& items) { return joinedItems(items, true); }

ParameterEncodingResult URLEncoding::encode(URLRequest request, const std::optional<Parameters>& parameters) const {
    // Absent parameters leave the request untouched. Present parameters with an empty URL are an
    // error, even when there are none to apply.
    if (!parameters) return request;
    if (request.url.empty()) return std::unexpected(makeError(DownloadException::requestMissingURL));
    // An unparsable URL, or an empty parameter map, leaves the request unchanged.
    if (!URLParts::parse(request.url) || parameters->empty()) return request;
    std::optional<std::string> query;
    if (auto items = queryItems(*parameters)) query = percentEncodedQuery(*items);
    auto url = urlReplacingQuery(request.url, query);
    // If the query cannot be written into the URL, the request is returned as it came.
    if (!url) return request;
    request.url = std::move(*url);
    return request;
}

ParameterEncodingResult FormURLEncoding::encode(URLRequest request, const std::optional<Parameters>& parameters) const {
    // Absent parameters are treated as an empty map.
    auto items = queryItems(parameters.value_or(Parameters{}));
    // An existing Content-Type is kept; the form type is only a default.
    if (!request.value("Content-Type")) { request.setValue("application/x-www-form-urlencoded", "Content-Type"); }
    if (!items) {
        // When no items come back, any existing body is cleared rather than left in place.
        request.httpBody.reset();
        return request;
    }
    auto body = formURLEncodedBody(*items);
    request.httpBody = std::vector<std::uint8_t>(body.begin(), body.end());
    return request;
}

ParameterEncodingResult OctetStreamEncoding::encode(URLRequest request,
                                                    const std::optional<Parameters>& parameters) const {
    if (!parameters) return request;
    // Only the "body" entry is used; every other parameter is ignored.
    auto entry = parameters->find("body");
    if (entry == parameters->end()) return request;
    const ParameterValue& body = entry->second;
    if (const auto* file = body.get<FileURL>()) {
        auto content = readWholeFile(*file);
        if (!content) return std::unexpected(content.error());
        request.httpBody = std::move(*content);
    } else if (const auto* bytes = body.get<SharedBytes>()) {
        // The shared bytes are copied into the request body.
        request.httpBody = *bytes;
    } else {
        // Any other value kind fails, naming the value's string form, or nothing when it has none.
        return std::unexpected(
            makeError(GeneralError{"Unprocessable body " + APIHelper::convertAnyToString(body).value_or("")}));
    }
    if (!request.value("Content-Type")) request.setValue("application/octet-stream", "Content-Type");
    return request;
}

std::expected<std::vector<std::uint8_t>, std::shared_ptr<const Error>> readWholeFile(const FileURL& file) {
    auto failure = [&](std::error_code error) {
        // Only the file name goes into the error, not the whole path.
        return std::unexpected(makeError(FileReadError{file.path.filename().string(), error}));
    };
    std::error_code error;
    if (!std::filesystem::is_regular_file(file.path, error)) {
        // A path that exists but is not a regular file, such as a directory, sets no error code
        // and is reported as no_such_file_or_directory.
        return failure(error ? error : std::make_error_code(std::errc::no_such_file_or_directory));
    }
    std::ifstream stream(file.path, std::ios::binary);
    // Opening can still fail after the check; the errno left by the open is reported as a generic
    // error code.
    if (!stream) return failure(std::error_code(errno, std::generic_category()));
    std::vector<std::uint8_t> content((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // bad() reports only an unrecoverable read failure, not the normal end of the file.
    if (stream.bad()) return failure(std::make_error_code(std::errc::io_error));
    return content;
}

}  // namespace QuorvaneRuntime
