#pragma once

#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The body with which a customer joins a co-browse.
struct JoinCoBrowse {
    std::string coBrowseId;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("coBrowseId", &JoinCoBrowse::coBrowseId)};
    }

    bool operator==(const JoinCoBrowse&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
