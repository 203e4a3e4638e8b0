#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The agent's cursor is at a point; the argument of the hub message "cursor".
struct CoBrowseCursorEvent {
    std::string i;
    std::int64_t x{};
    std::int64_t y{};

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("i", &CoBrowseCursorEvent::i),
                          QuorvaneRuntime::field("x", &CoBrowseCursorEvent::x),
                          QuorvaneRuntime::field("y", &CoBrowseCursorEvent::y)};
    }

    bool operator==(const CoBrowseCursorEvent&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
