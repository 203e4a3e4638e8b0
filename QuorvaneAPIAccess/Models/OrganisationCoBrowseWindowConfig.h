/*
 * Models the configuration view handed to the co-browse window: two plain bools, the shared
 * co-browse settings and an optional map of flags keyed by string. fields() binds the four members
 * to keys of the same spelling. operator== compares them memberwise, using Flag's own equality
 * inside the map.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "QuorvaneAPIAccess/Models/Flag.h"
#include "QuorvaneAPIAccess/Models/OrganisationCoBrowseConfig.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The configuration view that the co-browse window receives.
struct OrganisationCoBrowseWindowConfig {
    // Plain bools default to false and have no absent state, unlike the two optional members that
    // follow.
    bool isSinglePageApp = false;
    bool meetingsEnabled = false;
    std::optional<OrganisationCoBrowseConfig> coBrowse;
    std::optional<std::map<std::string, Flag>> featureFlags;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("isSinglePageApp", &OrganisationCoBrowseWindowConfig::isSinglePageApp),
            QuorvaneRuntime::field("meetingsEnabled", &OrganisationCoBrowseWindowConfig::meetingsEnabled),
            QuorvaneRuntime::field("coBrowse", &OrganisationCoBrowseWindowConfig::coBrowse),
            QuorvaneRuntime::field("featureFlags", &OrganisationCoBrowseWindowConfig::featureFlags),
        };
    }
    bool operator==(const OrganisationCoBrowseWindowConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
