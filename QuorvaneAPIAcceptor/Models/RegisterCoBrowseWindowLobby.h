/*
 * Carries the two required ids, customer and organisation, that register a co-browse window lobby.
 * Both are listed for coding under their own member names and compared member by member.
 */
#pragma once

#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The registration of a co-browse window lobby.
struct RegisterCoBrowseWindowLobby {
    std::string customerId;
    std::string organisationId;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("customerId", &RegisterCoBrowseWindowLobby::customerId),
                          QuorvaneRuntime::field("organisationId", &RegisterCoBrowseWindowLobby::organisationId)};
    }

    bool operator==(const RegisterCoBrowseWindowLobby&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
