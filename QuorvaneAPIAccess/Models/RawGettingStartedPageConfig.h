/*
 * Holds the two stored onboarding flags, each an optional bool under a JSON key of the same name.
 * operator== compares both, so an absent flag and false count as different; for example {nullopt,
 * true} differs from {false, true}.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The stored onboarding flags (`gettingStartedPageConfig` of the meta document).
struct RawGettingStartedPageConfig {
    std::optional<bool> shouldScheduleOnboardingCall;
    std::optional<bool> shouldConfigureOrgSettings;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("shouldScheduleOnboardingCall",
                                   &RawGettingStartedPageConfig::shouldScheduleOnboardingCall),
            QuorvaneRuntime::field("shouldConfigureOrgSettings",
                                   &RawGettingStartedPageConfig::shouldConfigureOrgSettings),
        };
    }
    bool operator==(const RawGettingStartedPageConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
