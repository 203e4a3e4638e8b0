/*
 * Carries a partial widget update, an optional enable flag and an optional support address, with
 * fields() pairing each with its JSON key.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The widget of an organisation configuration update.
struct UpdateWidgetConfig {
    std::optional<bool> isEnabled;
    std::optional<std::string> supportAddress;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("isEnabled", &UpdateWidgetConfig::isEnabled),
            QuorvaneRuntime::field("supportAddress", &UpdateWidgetConfig::supportAddress),
        };
    }
    bool operator==(const UpdateWidgetConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
