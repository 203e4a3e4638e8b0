#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "QuorvaneAPIAcceptor/Models/EventType.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One customer-side event, sent on the customer hub with "event".
struct CustomerEvent {
    std::optional<std::string> content;
    EventType type{};
    std::string payload;
    std::int64_t timestamp{};

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("content", &CustomerEvent::content),
            runtime::field("type", &CustomerEvent::type),
            runtime::field("payload", &CustomerEvent::payload),
            runtime::field("timestamp", &CustomerEvent::timestamp)
        };
    }

    bool operator==(const CustomerEvent&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
