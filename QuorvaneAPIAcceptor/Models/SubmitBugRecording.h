#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The body with which a bug recording is submitted. The timestamps are integers, not dates.
struct SubmitBugRecording {
    std::optional<std::string> customerId;
    std::optional<std::string> customerName;
    std::optional<std::string> customerEmail;
    std::optional<std::string> description;
    std::optional<std::string> url;
    std::optional<std::int64_t> startTimestamp;
    std::optional<std::int64_t> endTimestamp;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("customerId", &SubmitBugRecording::customerId),
            runtime::field("customerName", &SubmitBugRecording::customerName),
            runtime::field("customerEmail", &SubmitBugRecording::customerEmail),
            runtime::field("description", &SubmitBugRecording::description),
            runtime::field("url", &SubmitBugRecording::url),
            runtime::field("startTimestamp", &SubmitBugRecording::startTimestamp),
            runtime::field("endTimestamp", &SubmitBugRecording::endTimestamp)
        };
    }

    bool operator==(const SubmitBugRecording&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
