/*
 * Turns an operation descriptor and its converted arguments into the method, URL, parameters and
 * headers for a request builder. Path arguments are percent-encoded into their "{label}"
 * placeholders and query arguments are gathered by label. A body or form file becomes the
 * parameters together with a Content-Type header. Then the base path is prepended and the query is
 * written into the URL. A body or query argument that failed conversion ends preparation with a
 * 415 ErrorResponse carrying its error.
 */
#include "runtime/Operation.h"

#include <map>

#include "runtime/APIHelper.h"
#include "runtime/ParameterEncoding.h"
#include "runtime/URLParts.h"

namespace QuorvaneRuntime {

std::string describeError(const ArgumentNotEncodable& error) {
    return "Could not encode to json: " + error.typeName + " (" + error.error.description() + ")";
}

namespace operation_detail {

namespace {

// The characters a URL path keeps as they are; the slash among them.
bool isPathAllowed(unsigned char c) {
    // Keeps the unreserved and sub-delimiter characters plus ':', '@' and '/'. A value holding '/'
    // therefore adds path segments, while '?', '#' and '%' are always escaped.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
    case '-':
    case '.':
    case '_':
    case '~':
    case '!':
    case '$':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case '=':
    case ':':
    case '@':
    case '/': return true;
    default: return false;
    }
}

// Works byte by byte, so a space gives "%20" and the UTF-8 bytes C3 A9 give "%C3%A9". Uppercase
// hex digits are used.
std::string percentEncodedPathValue(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    // Reserves only the unescaped length, which is a lower bound; each escaped byte grows the
    // string by three characters.
    encoded.reserve(text.size());
    for (unsigned char c : text) {
        if (isPathAllowed(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 0x0F];
        }
    }
    return encoded;
}

// Searching resumes after the inserted text, so a replacement that itself contains the placeholder
// is not expanded again and cannot loop.
void replaceAll(std::string& text, std::string_view placeholder, std::string_view replacement) {
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + replacement.size())) {
        text.replace(at, placeholder.size(), replacement);
    }
}

// A 415 status with no data and no response, holding only the error.
ErrorResponse notBuildable(std::shared_ptr<const Error> error) {
    return ErrorResponse{415, std::nullopt, std::nullopt, std::move(error)};
}

}  // namespace

ArgumentValue notEncodable(std::string_view typeName, const EncodingError& error) {
    return {std::nullopt, std::nullopt, makeError(ArgumentNotEncodable{std::string(typeName), error})};
}

std::expected<PreparedRequest, ErrorResponse> placeArguments(const std::string& basePath, std::string_view method,
                                                             std::string_view path, Authentication authentication,
                                                             std::span<const OperationArgument> slots,
                                                             std::span<ArgumentValue> values) {
    PreparedRequest prepared;
    prepared.method = method;
    prepared.requiresAuthentication = authentication == Authentication::required;

    std::string filledPath(path);
    bool hasQuery = false;
    std::map<std::string, QueryParameter> query;
    std::shared_ptr<const Error> queryError;

    // Pairs descriptor entries with values by position; entries beyond the shorter span are
    // ignored.
    for (std::size_t i = 0; i < slots.size() && i < values.size(); ++i) {
        const auto& slot = slots[i];
        auto& argument = values[i];
        const std::string label(slot.label);
        switch (slot.travel) {
        case ArgumentTravel::path: {
            // An absent value, or one with no string form, replaces the placeholder with empty
            // text.
            auto text = argument.value ? APIHelper::convertAnyToString(APIHelper::mapValueToPathItem(*argument.value))
                                       : std::nullopt;
            replaceAll(filledPath, "{" + label + "}", percentEncodedPathValue(text.value_or("")));
            break;
        }
        case ArgumentTravel::query:
            hasQuery = true;
            // Only the first failing query argument is kept. It is reported only if the query is
            // actually written (see below).
            if (argument.error && !queryError) queryError = argument.error;
            // Absent values are still entered. A repeated label overwrites the earlier value.
            query[label] = QueryParameter{argument.value, true};
            break;
        case ArgumentTravel::body:
            // A failed body ends preparation at once, before later arguments are looked at.
            if (argument.error) return std::unexpected(notBuildable(argument.error));
            // The body is moved out of the caller's span. A later body or form file overwrites
            // these parameters.
            prepared.parameters = std::move(argument.body);
            prepared.headers["Content-Type"] = "application/json";
            break;
        case ArgumentTravel::formFile:
            prepared.parameters = APIHelper::convertBoolToString(APIHelper::rejectNil({{label, argument.value}}));
            prepared.headers["Content-Type"] = "multipart/form-data";
            break;
        }
    }

    // The base path and filled path are joined as they are, with no separator added.
    prepared.URLString = basePath + filledPath;
    // Query values are used only when the URL text is a URL; otherwise the builder gets the
    // text as it is, without a query.
    if (hasQuery && URLParts::parse(prepared.URLString)) {
        if (queryError) return std::unexpected(notBuildable(queryError));
        std::optional<std::string> queryText;
        // When the values give no query items, queryText stays empty and is passed that way to
        // urlReplacingQuery.
        if (auto items = APIHelper::mapValuesToQueryItems(query)) queryText = percentEncodedQuery(*items);
        // If the query cannot be put into the URL, the URL is kept without it.
        if (auto url = urlReplacingQuery(prepared.URLString, queryText)) prepared.URLString = std::move(*url);
    }
    return prepared;
}

}  // namespace operation_detail

}  // namespace QuorvaneRuntime
