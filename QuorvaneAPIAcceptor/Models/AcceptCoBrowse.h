#pragma once

#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The customer's acceptance of an agent's co-browse invitation.
struct AcceptCoBrowse {
    std::string coBrowseId;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("coBrowseId", &AcceptCoBrowse::coBrowseId)};
    }

    bool operator==(const AcceptCoBrowse&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
