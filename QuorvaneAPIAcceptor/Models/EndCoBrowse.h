#pragma once

#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The body with which an agent ends a co-browse.
struct EndCoBrowse {
    std::string coBrowseId;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("coBrowseId", &EndCoBrowse::coBrowseId)};
    }

    bool operator==(const EndCoBrowse&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
