/*
 * Builds a multipart/form-data body from request parameters. encode makes one boundary per call
 * and keeps any body the request already has. It appends one part per value or list element
 * through appendValue, which passes files to appendFilePart and other supported values to
 * appendValuePart. It then closes the body with the final delimiter and sets a Content-Type naming
 * the boundary. The first value that cannot be encoded aborts the whole encoding.
 */
#include "runtime/FormDataEncoding.h"

#include <charconv>

#include "platform/foundation/UUID.h"
#include "runtime/HTTPHeaderFields.h"
#include "runtime/MimeTypes.h"

namespace QuorvaneRuntime {

namespace {

constexpr std::string_view crlf = "\r\n";

void append(std::vector<std::uint8_t>& body, std::string_view text) {
    body.insert(body.end(), text.begin(), text.end());
}

// A number's text as a part carries it: flags as 1 and 0, integral values without fraction.
std::string numberPartText(const ParameterValue& value) {
    // appendValue calls this only when a flag, integer or double is held, so the last case is a
    // double. to_chars writes its shortest round-trip form, 2.5 as "2.5".
    if (const auto* flag = value.get<bool>()) return *flag ? "1" : "0";
    if (const auto* integer = value.get<std::int64_t>()) return std::to_string(*integer);
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *value.get<double>());
    return std::string(buffer, end);
}

std::string pathExtension(const FileURL& file) {
    auto extension = file.path.filename().extension().string();
    // The extension without its dot: "photo.jpeg" gives "jpeg", and a name without an extension
    // gives "".
    return extension.empty() ? extension : extension.substr(1);
}

std::shared_ptr<const Error> unprocessable(const std::string& key, const std::string& valueText) {
    return makeError(GeneralError{"Unprocessable value " + valueText + " with key " + key});
}

}  // namespace

FormDataEncoding::FormDataEncoding(ContentTypeForFormPart contentTypeForFormPart, BoundaryMaker makeBoundary)
    : contentTypeForFormPart_(std::move(contentTypeForFormPart)), makeBoundary_(std::move(makeBoundary)) {}

std::string FormDataEncoding::defaultBoundary() { return "Boundary-" + QuorvanePlatform::makeUUIDString(); }

std::string FormDataEncoding::quotedPartText(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size());
    for (char c : text) {
        switch (c) {
        // A name such as a"b becomes a%22b; every other character, '%' included, passes unchanged.
        case '"': quoted += "%22"; break;
        case '\r': quoted += "%0D"; break;
        case '\n': quoted += "%0A"; break;
        case '\0': quoted += "%00"; break;
        default: quoted += c;
        }
    }
    return quoted;
}

ParameterEncodingResult FormDataEncoding::encode(URLRequest request,
                                                 const std::optional<Parameters>& parameters) const {
    // No parameters leave the request untouched, Content-Type included.
    if (!parameters || parameters->empty()) return request;
    const std::string boundary = makeBoundary_();
    // New parts follow whatever bytes the request's body already holds.
    Body body = request.httpBody ? request.httpBody->bytes() : Body{};
    for (const auto& [name, value] : *parameters) {
        if (const auto* list = value.get<ParameterValue::List>()) {
            for (const auto& element : *list) {
                // A null list element is refused as "Unprocessable value nil with key <name>".
                auto error = element ? appendValue(body, boundary, name, *element) : unprocessable(name, "nil");
                if (error) return std::unexpected(std::move(error));
            }
        } else if (auto error = appendValue(body, boundary, name, value)) {
            return std::unexpected(std::move(error));
        }
    }
    append(body, crlf);
    append(body, "--" + boundary + "--");
    append(body, crlf);
    request.setValue("multipart/form-data; boundary=" + boundary, "Content-Type");
    request.httpBody = std::move(body);
    return request;
}

std::shared_ptr<const Error> FormDataEncoding::appendValue(Body& body, const std::string& boundary,
                                                           const std::string& name, const ParameterValue& value) const {
    // Files are checked first. A nested list or any other kind of value is refused, with the
    // value's text when it has one.
    if (const auto* file = value.get<FileURL>()) return appendFilePart(body, boundary, name, *file);
    if (const auto* text = value.get<std::string>()) {
        appendValuePart(body, boundary, name, *text);
    } else if (value.get<bool>() || value.get<std::int64_t>() || value.get<double>()) {
        appendValuePart(body, boundary, name, numberPartText(value));
    } else if (const auto* bytes = value.get<std::vector<std::uint8_t>>()) {
        // Bytes go into the part unchanged.
        appendValuePart(body, boundary, name,
                        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    } else {
        return unprocessable(name, APIHelper::convertAnyToString(value).value_or(""));
    }
    return nullptr;
}

void FormDataEncoding::appendValuePart(Body& body, const std::string& boundary, const std::string& name,
                                       std::string_view data) {
    // Each part after existing bytes is preceded by CRLF, forming the "\r\n--boundary" separator;
    // value parts carry no Content-Type line.
    if (!body.empty()) append(body, crlf);
    append(body, "--" + boundary);
    append(body, crlf);
    append(body, "Content-Disposition: form-data; name=\"" + quotedPartText(name) + "\"");
    append(body, crlf);
    append(body, crlf);
    append(body, data);
}

std::shared_ptr<const Error> FormDataEncoding::appendFilePart(Body& body, const std::string& boundary,
                                                              const std::string& name, const FileURL& file) const {
    // The whole file is read before anything is appended, so a read failure leaves the body
    // unchanged.
    auto content = readWholeFile(file);
    if (!content) return std::move(content.error());
    auto mimeType = contentTypeForFormPart_ ? contentTypeForFormPart_(file) : std::nullopt;
    if (!mimeType) mimeType = mimeTypeForFileExtension(pathExtension(file));
    // The type becomes a header line, so a value that isSafeHTTPHeaderValue rejects is refused
    // before any part bytes are written.
    if (!isSafeHTTPHeaderValue(*mimeType)) {
        return makeError(GeneralError{"The MIME type of a form part holds a line break"});
    }
    if (!body.empty()) append(body, crlf);
    append(body, "--" + boundary);
    append(body, crlf);
    append(body, "Content-Disposition: form-data; name=\"" + quotedPartText(name) + "\"; filename=\"" +
                     quotedPartText(file.path.filename().string()) + "\"");
    append(body, crlf);
    append(body, "Content-Type: " + *mimeType);
    append(body, crlf);
    append(body, crlf);
    body.insert(body.end(), content->begin(), content->end());
    return nullptr;
}

}  // namespace QuorvaneRuntime
