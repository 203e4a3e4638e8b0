#pragma once

#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The body with which an agent cancels a co-browse request.
struct CancelCoBrowse {
    std::string id;

    static constexpr auto fields() { return std::tuple{QuorvaneRuntime::field("id", &CancelCoBrowse::id)}; }

    bool operator==(const CancelCoBrowse&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
