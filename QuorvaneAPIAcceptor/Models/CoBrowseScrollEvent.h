/*
 * Carries three 64-bit integers and names them for the runtime's coding through fields(), with
 * keys that match the member names.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// A scroll; the argument of the hub message "scroll".
struct CoBrowseScrollEvent {
    // All three are value-initialised to zero, and operator== compares them in the order n, t, l.
    std::int64_t n{};
    std::int64_t t{};
    std::int64_t l{};

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("n", &CoBrowseScrollEvent::n),
                          QuorvaneRuntime::field("t", &CoBrowseScrollEvent::t),
                          QuorvaneRuntime::field("l", &CoBrowseScrollEvent::l)};
    }

    bool operator==(const CoBrowseScrollEvent&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
