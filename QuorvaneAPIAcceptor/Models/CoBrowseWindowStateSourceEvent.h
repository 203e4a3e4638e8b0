#pragma once

#include <array>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The event that produced a co-browse window's state.
enum class CoBrowseWindowStateSourceEvent {
    coBrowseEnded,
    coBrowseWindowConnected,
    coBrowseWindowDisconnected,
    customerConnected,
    customerDisconnected,
    customerAccepted,
    agentConnected,
    agentDisconnected,
    participantUpdated,
};

constexpr auto wireCases(CoBrowseWindowStateSourceEvent) {
    using enum CoBrowseWindowStateSourceEvent;
    return std::array{
        runtime::enumCase(coBrowseEnded, "CoBrowseEnded"),
        runtime::enumCase(coBrowseWindowConnected, "CoBrowseWindowConnected"),
        runtime::enumCase(coBrowseWindowDisconnected, "CoBrowseWindowDisconnected"),
        runtime::enumCase(customerConnected, "CustomerConnected"),
        runtime::enumCase(customerDisconnected, "CustomerDisconnected"),
        runtime::enumCase(customerAccepted, "CustomerAccepted"),
        runtime::enumCase(agentConnected, "AgentConnected"),
        runtime::enumCase(agentDisconnected, "AgentDisconnected"),
        runtime::enumCase(participantUpdated, "ParticipantUpdated")
    };
}

}  // namespace QuorvaneAPIAcceptor
