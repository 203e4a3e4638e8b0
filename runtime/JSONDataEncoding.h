#pragma once

#include <optional>
#include <string_view>

#include "runtime/ParameterEncoding.h"

namespace QuorvaneRuntime {

// A JSON body: the bytes under the parameter "jsonData" become the request body.
class JSONDataEncoding : public ParameterEncoding {
public:
    static constexpr std::string_view jsonDataKey = "jsonData";

    // Sets the body when "jsonData" holds non-empty bytes, and "Content-Type" to
    // "application/json" unless the request has one; otherwise leaves the request unchanged.
    // Never fails.
    ParameterEncodingResult encode(URLRequest request, const std::optional<Parameters>& parameters) const override;

    // The one-entry map "jsonData" to the bytes; none for absent or empty bytes.
    static std::optional<Parameters> encodingParameters(const std::optional<std::vector<std::uint8_t>>& jsonData);
    // The same, taking the bytes over.
    static std::optional<Parameters> encodingParameters(std::optional<std::vector<std::uint8_t>>&& jsonData);
};

}  // namespace QuorvaneRuntime
