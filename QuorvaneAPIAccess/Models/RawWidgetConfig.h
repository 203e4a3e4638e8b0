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
            runtime::field("isEnabled", &RawWidgetConfig::isEnabled),
            runtime::field("supportAddress", &RawWidgetConfig::supportAddress),
        };
    }
    bool operator==(const RawWidgetConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
