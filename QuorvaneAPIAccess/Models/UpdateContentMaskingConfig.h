/*
 * Carries a partial content-masking update as four optional members, with fields() giving each one
 * its JSON key for the coding runtime.
 */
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
    // An absent list differs from a present empty one under the defaulted equality.
    std::optional<std::vector<std::string>> blockSelectors;
    std::optional<std::vector<std::string>> maskSelectors;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("enabled", &UpdateContentMaskingConfig::enabled),
            QuorvaneRuntime::field("maskAllInputs", &UpdateContentMaskingConfig::maskAllInputs),
            QuorvaneRuntime::field("blockSelectors", &UpdateContentMaskingConfig::blockSelectors),
            QuorvaneRuntime::field("maskSelectors", &UpdateContentMaskingConfig::maskSelectors),
        };
    }
    bool operator==(const UpdateContentMaskingConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
