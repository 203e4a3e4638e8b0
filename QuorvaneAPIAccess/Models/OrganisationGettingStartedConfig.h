/*
 * Holds two optional onboarding switches under keys spelt as the members, with memberwise
 * equality.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// An organisation's onboarding flags.
struct OrganisationGettingStartedConfig {
    // Each switch has three states, absent, false or true, and a default-built value holds neither
    // bool.
    std::optional<bool> shouldScheduleOnboardingCall;
    std::optional<bool> shouldConfigureOrgSettings;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("shouldScheduleOnboardingCall",
                                   &OrganisationGettingStartedConfig::shouldScheduleOnboardingCall),
            QuorvaneRuntime::field("shouldConfigureOrgSettings",
                                   &OrganisationGettingStartedConfig::shouldConfigureOrgSettings),
        };
    }
    bool operator==(const OrganisationGettingStartedConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
