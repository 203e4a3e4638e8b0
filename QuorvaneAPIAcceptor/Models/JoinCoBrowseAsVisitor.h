#pragma once

#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The body with which a visitor joins a co-browse.
struct JoinCoBrowseAsVisitor {
    std::string coBrowseId;
    std::string externalId;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("coBrowseId", &JoinCoBrowseAsVisitor::coBrowseId),
                          QuorvaneRuntime::field("externalId", &JoinCoBrowseAsVisitor::externalId)};
    }

    bool operator==(const JoinCoBrowseAsVisitor&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
