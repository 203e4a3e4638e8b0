#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The body of the three metric operations, which name the metric in their path.
struct MetricRequest {
    std::optional<std::int64_t> value;
    std::optional<std::map<std::string, std::string>> tags;
    std::optional<double> sampleRate;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("value", &MetricRequest::value),
            QuorvaneRuntime::field("tags", &MetricRequest::tags),
            QuorvaneRuntime::field("sampleRate", &MetricRequest::sampleRate),
        };
    }
    bool operator==(const MetricRequest&) const = default;
};

}  // namespace QuorvaneAPIAccess
