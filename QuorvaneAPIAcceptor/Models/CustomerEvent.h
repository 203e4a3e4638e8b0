/*
 * Models one customer-side event as content, kind, payload and timestamp, each named for the
 * runtime's coding through fields().
 */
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
    // Value-initialised to rrwebfullsnapshot, the first EventType enumerator. payload starts empty
    // and timestamp starts at zero; only content may be absent.
    EventType type{};
    std::string payload;
    std::int64_t timestamp{};

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("content", &CustomerEvent::content),
                          QuorvaneRuntime::field("type", &CustomerEvent::type),
                          QuorvaneRuntime::field("payload", &CustomerEvent::payload),
                          QuorvaneRuntime::field("timestamp", &CustomerEvent::timestamp)};
    }

    bool operator==(const CustomerEvent&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
