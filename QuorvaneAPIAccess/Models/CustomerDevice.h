/*
 * Holds one device record of a customer, with all members optional. fields() gives the JSON key of
 * each member for the coding runtime, and equality is memberwise.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/foundation/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// One device of a customer; its two times are dates, unlike those of `Customer`.
struct CustomerDevice {
    std::optional<std::string> id;
    // Both times use QuorvanePlatform::Date, so they compare by that type's equality inside the
    // defaulted operator==.
    std::optional<QuorvanePlatform::Date> dateCreated;
    std::optional<QuorvanePlatform::Date> dateLastUpdated;
    std::optional<std::string> domain;
    std::optional<std::string> userAgent;

    // The key strings equal the member names; keep them when renaming a member so that the JSON
    // keys stay the same.
    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("id", &CustomerDevice::id),
            QuorvaneRuntime::field("dateCreated", &CustomerDevice::dateCreated),
            QuorvaneRuntime::field("dateLastUpdated", &CustomerDevice::dateLastUpdated),
            QuorvaneRuntime::field("domain", &CustomerDevice::domain),
            QuorvaneRuntime::field("userAgent", &CustomerDevice::userAgent),
        };
    }
    bool operator==(const CustomerDevice&) const = default;
};

}  // namespace QuorvaneAPIAccess
