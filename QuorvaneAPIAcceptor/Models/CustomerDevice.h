#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One device of a customer. Unlike the customer's integer times, its two dates are dates.
struct CustomerDevice {
    std::optional<std::string> id;
    std::optional<platform::Date> dateCreated;
    std::optional<platform::Date> dateLastUpdated;
    std::optional<std::string> domain;
    std::optional<std::string> userAgent;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("id", &CustomerDevice::id),
            runtime::field("dateCreated", &CustomerDevice::dateCreated),
            runtime::field("dateLastUpdated", &CustomerDevice::dateLastUpdated),
            runtime::field("domain", &CustomerDevice::domain),
            runtime::field("userAgent", &CustomerDevice::userAgent)
        };
    }

    bool operator==(const CustomerDevice&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
