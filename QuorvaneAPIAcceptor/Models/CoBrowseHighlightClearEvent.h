#pragma once

#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The agent's highlights are cleared; the argument of the hub message "highlightClear".
struct CoBrowseHighlightClearEvent {
    std::string i;

    static constexpr auto fields() { return std::tuple{QuorvaneRuntime::field("i", &CoBrowseHighlightClearEvent::i)}; }

    bool operator==(const CoBrowseHighlightClearEvent&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
