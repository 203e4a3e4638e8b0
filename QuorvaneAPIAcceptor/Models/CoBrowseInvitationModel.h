/*
 * Holds an agent's pending invitation of the customer to a co-browse; the ids and the agent name
 * are required, the picture URL is optional.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// An agent's pending invitation of the customer to a co-browse.
struct CoBrowseInvitationModel {
    std::string coBrowseId;
    std::string agentName;
    std::string agentId;
    // Optional, so an invitation without a picture still decodes.
    std::optional<std::string> agentProfilePictureURL;

    static constexpr auto fields() {
        // Keys equal member names; this URL uses field, not secretField.
        return std::tuple{
            QuorvaneRuntime::field("coBrowseId", &CoBrowseInvitationModel::coBrowseId),
            QuorvaneRuntime::field("agentName", &CoBrowseInvitationModel::agentName),
            QuorvaneRuntime::field("agentId", &CoBrowseInvitationModel::agentId),
            QuorvaneRuntime::field("agentProfilePictureURL", &CoBrowseInvitationModel::agentProfilePictureURL)};
    }

    // Compares all four members.
    bool operator==(const CoBrowseInvitationModel&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
