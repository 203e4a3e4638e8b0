/*
 * Holds the stored widget settings, an optional enable flag and an optional support address, with
 * the same two members and JSON keys as OrganisationWidgetConfig. operator== compares both.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The stored widget settings (`widgetConfig` of the meta document).
struct RawWidgetConfig {
    std::optional<bool> isEnabled;
    std::optional<std::string> supportAddress;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("isEnabled", &RawWidgetConfig::isEnabled),
            QuorvaneRuntime::field("supportAddress", &RawWidgetConfig::supportAddress),
        };
    }
    bool operator==(const RawWidgetConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
