#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/ParameterEncoding.h"

namespace QuorvaneRuntime {

// Parameters as a multipart/form-data body: one part per value (one per element of a list),
// files with their name and MIME type.
class FormDataEncoding : public ParameterEncoding {
public:
    // The MIME type of a file part, or none to take it from the file's extension.
    using ContentTypeForFormPart = std::function<std::optional<std::string>(const FileURL&)>;
    using BoundaryMaker = std::function<std::string()>;

    explicit FormDataEncoding(ContentTypeForFormPart contentTypeForFormPart,
                              BoundaryMaker makeBoundary = defaultBoundary);

    ParameterEncodingResult encode(URLRequest request, const std::optional<Parameters>& parameters) const override;

    // "Boundary-" followed by a new random UUID.
    static std::string defaultBoundary();

    // A name or file name as it may stand between the quotes of a disposition line: double
    // quotes, line breaks and NUL are percent-encoded, as browsers do.
    static std::string quotedPartText(std::string_view text);

private:
    using Body = std::vector<std::uint8_t>;

    std::shared_ptr<const Error> appendValue(Body& body, const std::string& boundary, const std::string& name,
                                             const ParameterValue& value) const;
    std::shared_ptr<const Error> appendFilePart(Body& body, const std::string& boundary, const std::string& name,
                                                const FileURL& file) const;
    static void appendValuePart(Body& body, const std::string& boundary, const std::string& name,
                                std::string_view data);

    ContentTypeForFormPart contentTypeForFormPart_;
    BoundaryMaker makeBoundary_;
};

}  // namespace QuorvaneRuntime
