/*
 * Describes the SDK loader's settings as two optional members, isBlocked and version. fields()
 * pairs each with a JSON key of the same name, and equality compares both, so a missing flag and
 * false are different values.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The configuration view that the SDK loader receives.
struct OrganisationSDKLoaderConfig {
    std::optional<bool> isBlocked;
    std::optional<std::string> version;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("isBlocked", &OrganisationSDKLoaderConfig::isBlocked),
            QuorvaneRuntime::field("version", &OrganisationSDKLoaderConfig::version),
        };
    }
    bool operator==(const OrganisationSDKLoaderConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
