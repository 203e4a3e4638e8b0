#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// One device of a customer; its two times are dates, unlike those of `Customer`.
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
            runtime::field("userAgent", &CustomerDevice::userAgent),
        };
    }
    bool operator==(const CustomerDevice&) const = default;
};

}  // namespace QuorvaneAPIAccess
