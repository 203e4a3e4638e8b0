#pragma once

#include <array>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The event that produced an agent-side co-browse state.
enum class AgentCoBrowseStateSourceEvent {
    coBrowseInvitationDeclined,
    coBrowseInvitationAccepted,
    coBrowseEnded,
    customerTabSwitch,
    agentConnected,
    agentDisconnected,
    participantUpdated,
    customerTabConnected,
    customerTabDisconnected,
    customerConnected,
    customerDisconnected,
    customerCoBrowseWindowConnected,
    customerCoBrowseWindowDisconnected,
};

constexpr auto wireCases(AgentCoBrowseStateSourceEvent) {
    using enum AgentCoBrowseStateSourceEvent;
    return std::array{
        runtime::enumCase(coBrowseInvitationDeclined, "CoBrowseInvitationDeclined"),
        runtime::enumCase(coBrowseInvitationAccepted, "CoBrowseInvitationAccepted"),
        runtime::enumCase(coBrowseEnded, "CoBrowseEnded"),
        runtime::enumCase(customerTabSwitch, "CustomerTabSwitch"),
        runtime::enumCase(agentConnected, "AgentConnected"),
        runtime::enumCase(agentDisconnected, "AgentDisconnected"),
        runtime::enumCase(participantUpdated, "ParticipantUpdated"),
        runtime::enumCase(customerTabConnected, "CustomerTabConnected"),
        runtime::enumCase(customerTabDisconnected, "CustomerTabDisconnected"),
        runtime::enumCase(customerConnected, "CustomerConnected"),
        runtime::enumCase(customerDisconnected, "CustomerDisconnected"),
        runtime::enumCase(customerCoBrowseWindowConnected, "CustomerCoBrowseWindowConnected"),
        runtime::enumCase(customerCoBrowseWindowDisconnected, "CustomerCoBrowseWindowDisconnected")
    };
}

}  // namespace QuorvaneAPIAcceptor
