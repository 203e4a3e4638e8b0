/*
 * Carries a bug report: optional customer details, a description, the page URL and a start and end
 * timestamp. All members are optional, so any subset can be sent.
 */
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
    // Both timestamps are signed 64-bit integers held exactly as given, negative values included.
    // No order between start and end is enforced here.
    std::optional<std::int64_t> startTimestamp;
    std::optional<std::int64_t> endTimestamp;

    // The table order follows the declaration order, which is also the order in which the
    // defaulted operator== compares members.
    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("customerId", &SubmitBugRecording::customerId),
                          QuorvaneRuntime::field("customerName", &SubmitBugRecording::customerName),
                          QuorvaneRuntime::field("customerEmail", &SubmitBugRecording::customerEmail),
                          QuorvaneRuntime::field("description", &SubmitBugRecording::description),
                          QuorvaneRuntime::field("url", &SubmitBugRecording::url),
                          QuorvaneRuntime::field("startTimestamp", &SubmitBugRecording::startTimestamp),
                          QuorvaneRuntime::field("endTimestamp", &SubmitBugRecording::endTimestamp)};
    }

    bool operator==(const SubmitBugRecording&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
