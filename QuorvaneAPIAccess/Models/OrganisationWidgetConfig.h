/*
 * Holds the resolved support-widget settings: an optional isEnabled flag and an optional
 * supportAddress string. fields() maps each to a JSON key of the same name, and equality is
 * member-wise, with the same layout as RawWidgetConfig.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The support widget of an organisation's resolved configuration.
struct OrganisationWidgetConfig {
    std::optional<bool> isEnabled;
    std::optional<std::string> supportAddress;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("isEnabled", &OrganisationWidgetConfig::isEnabled),
            QuorvaneRuntime::field("supportAddress", &OrganisationWidgetConfig::supportAddress),
        };
    }
    bool operator==(const OrganisationWidgetConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
