#pragma once

#include <cstdint>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The agent clicked at a point; the argument of the hub message "click".
struct CoBrowseClickEvent {
    std::int64_t x{};
    std::int64_t y{};

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("x", &CoBrowseClickEvent::x),
                          QuorvaneRuntime::field("y", &CoBrowseClickEvent::y)};
    }

    bool operator==(const CoBrowseClickEvent&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
