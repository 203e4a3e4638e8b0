#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/ParameterValue.h"
#include "runtime/URLRequest.h"

namespace QuorvaneRuntime {

struct URLQueryItem {
    std::string name;
    std::optional<std::string> value;
    bool operator==(const URLQueryItem&) const = default;
};

// A query parameter's value with its explode flag.
struct QueryParameter {
    std::optional<ParameterValue> wrappedValue;
    bool isExplode = true;
};

// Turns parameter values into header, path and query texts.
struct APIHelper {
    using OptionalParameters = std::map<std::string, std::optional<ParameterValue>>;

    // The present entries; none when no entry is present.
    static std::optional<Parameters> rejectNil(const OptionalParameters& source);
    // Present values as text; a list becomes its present elements joined with ",".
    static Headers rejectNilHeaders(const OptionalParameters& source);
    // Flags become the texts "true" and "false"; other values stay as they are.
    static std::optional<Parameters> convertBoolToString(const std::optional<Parameters>& source);
    // Text unchanged, integers in decimal, flags "true"/"false", an enumeration its wire text.
    static std::optional<std::string> convertAnyToString(const std::optional<ParameterValue>& value);
    // A list becomes its present elements' texts joined with ","; any other value is unchanged.
    static ParameterValue mapValueToPathItem(const ParameterValue& source);
    // Items sorted by name (stable), absent values dropped, lists exploded when asked; none
    // when no item results.
    static std::optional<std::vector<URLQueryItem>> mapValuesToQueryItems(
        const std::map<std::string, QueryParameter>& source);
    // The same with every list exploded.
    static std::optional<std::vector<URLQueryItem>> mapValuesToQueryItems(const OptionalParameters& source);
};

}  // namespace QuorvaneRuntime
