#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// A point of the agent's highlight; the argument of the hub message "highlight".
struct CoBrowseHighlightEvent {
    std::string i;
    std::int64_t x{};
    std::int64_t y{};

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("i", &CoBrowseHighlightEvent::i),
                          QuorvaneRuntime::field("x", &CoBrowseHighlightEvent::x),
                          QuorvaneRuntime::field("y", &CoBrowseHighlightEvent::y)};
    }

    bool operator==(const CoBrowseHighlightEvent&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
