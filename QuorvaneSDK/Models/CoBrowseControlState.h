#pragma once

#include <optional>

#include "QuorvaneSDK/Models/CoBrowseConfig.h"

namespace QuorvaneSDK {

// What the overlay shows of a session: the control panel for a running co-browse, or nothing.
struct CoBrowseControlState {
    enum class Kind { connected, hidden };

    Kind kind = Kind::hidden;
    std::optional<CoBrowseConfig> config;  // for connected

    static CoBrowseControlState connected(CoBrowseConfig config) { return {Kind::connected, std::move(config)}; }
    static CoBrowseControlState hidden() { return {Kind::hidden, std::nullopt}; }
    friend bool operator==(const CoBrowseControlState&, const CoBrowseControlState&) = default;
};

}  // namespace QuorvaneSDK
