#pragma once

#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The customer's refusal of an agent's co-browse invitation.
struct DeclineCoBrowse {
    std::string coBrowseId;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("coBrowseId", &DeclineCoBrowse::coBrowseId)};
    }

    bool operator==(const DeclineCoBrowse&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
