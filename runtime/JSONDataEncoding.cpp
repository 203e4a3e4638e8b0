/*
 * Moves JSON bytes between a parameter map and a request body, using the single key jsonDataKey.
 */
#include "runtime/JSONDataEncoding.h"

namespace QuorvaneRuntime {

ParameterEncodingResult JSONDataEncoding::encode(URLRequest request,
                                                 const std::optional<Parameters>& parameters) const {
    if (!parameters) return request;
    auto found = parameters->find(std::string(jsonDataKey));
    if (found == parameters->end()) return request;
    const auto* bytes = found->second.get<SharedBytes>();
    // A missing key, a value that is not bytes, or empty bytes leaves the request exactly as it
    // came.
    if (!bytes || bytes->empty()) return request;
    // A Content-Type the caller has already set is kept, even when it is not JSON.
    if (!request.value("Content-Type")) request.setValue("application/json", "Content-Type");
    request.httpBody = *bytes;  // shared with the parameter, not copied
    return request;
}

std::optional<Parameters> JSONDataEncoding::encodingParameters(
    const std::optional<std::vector<std::uint8_t>>& jsonData) {
    // Absent or empty bytes produce no map at all, so encode never receives an empty body from
    // here.
    if (!jsonData || jsonData->empty()) return std::nullopt;
    return Parameters{{std::string(jsonDataKey), ParameterValue(*jsonData)}};
}

std::optional<Parameters> JSONDataEncoding::encodingParameters(std::optional<std::vector<std::uint8_t>>&& jsonData) {
    if (!jsonData || jsonData->empty()) return std::nullopt;
    Parameters parameters;
    // Moves the bytes into the parameter instead of copying them.
    parameters.emplace(std::string(jsonDataKey), ParameterValue(std::move(*jsonData)));
    return parameters;
}

}  // namespace QuorvaneRuntime
