/*
 * Models one customer device as five optional members and lists them for the runtime's coding
 * through fields() under their member names.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/foundation/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One device of a customer. Unlike the customer's integer times, its two dates are dates.
struct CustomerDevice {
    // id is optional too, so a device record is not guaranteed to carry an identifier.
    std::optional<std::string> id;
    std::optional<QuorvanePlatform::Date> dateCreated;
    std::optional<QuorvanePlatform::Date> dateLastUpdated;
    std::optional<std::string> domain;
    std::optional<std::string> userAgent;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("id", &CustomerDevice::id),
                          QuorvaneRuntime::field("dateCreated", &CustomerDevice::dateCreated),
                          QuorvaneRuntime::field("dateLastUpdated", &CustomerDevice::dateLastUpdated),
                          QuorvaneRuntime::field("domain", &CustomerDevice::domain),
                          QuorvaneRuntime::field("userAgent", &CustomerDevice::userAgent)};
    }

    // Equality is memberwise: two devices with the same id but a different userAgent compare
    // unequal.
    bool operator==(const CustomerDevice&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
