#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// A partial update of the content masking; it has no `whiteListDeleteSelectors`.
struct UpdateContentMaskingConfig {
    std::optional<bool> enabled;
    std::optional<bool> maskAllInputs;
    std::optional<std::vector<std::string>> blockSelectors;
    std::optional<std::vector<std::string>> maskSelectors;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("enabled", &UpdateContentMaskingConfig::enabled),
            runtime::field("maskAllInputs", &UpdateContentMaskingConfig::maskAllInputs),
            runtime::field("blockSelectors", &UpdateContentMaskingConfig::blockSelectors),
            runtime::field("maskSelectors", &UpdateContentMaskingConfig::maskSelectors),
        };
    }
    bool operator==(const UpdateContentMaskingConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
