#pragma once

#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The agent's highlight has ended; the argument of the hub message "highlightEnd".
struct CoBrowseHighlightEndEvent {
    std::string i;

    static constexpr auto fields() { return std::tuple{QuorvaneRuntime::field("i", &CoBrowseHighlightEndEvent::i)}; }

    bool operator==(const CoBrowseHighlightEndEvent&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
