/*
 * Lists the events that can produce an agent-side co-browse state and pairs each one with its wire
 * text. The coding runtime finds the table through wireCases, which is selected by the enum type
 * of its argument.
 */
#pragma once

#include <array>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The event that produced an agent-side co-browse state.
enum class AgentCoBrowseStateSourceEvent {
    // Enumerators and table entries run in the same order, 13 of each; a new enumerator also needs
    // an entry in wireCases.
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

// The parameter is unnamed and never read, and it serves only to choose this overload by type; for
// example customerTabSwitch maps to "CustomerTabSwitch".
constexpr auto wireCases(AgentCoBrowseStateSourceEvent) {
    using enum AgentCoBrowseStateSourceEvent;
    // The wire text is the enumerator's name with its first letter capitalised, and each case is
    // listed once.
    return std::array{
        QuorvaneRuntime::enumCase(coBrowseInvitationDeclined, "CoBrowseInvitationDeclined"),
        QuorvaneRuntime::enumCase(coBrowseInvitationAccepted, "CoBrowseInvitationAccepted"),
        QuorvaneRuntime::enumCase(coBrowseEnded, "CoBrowseEnded"),
        QuorvaneRuntime::enumCase(customerTabSwitch, "CustomerTabSwitch"),
        QuorvaneRuntime::enumCase(agentConnected, "AgentConnected"),
        QuorvaneRuntime::enumCase(agentDisconnected, "AgentDisconnected"),
        QuorvaneRuntime::enumCase(participantUpdated, "ParticipantUpdated"),
        QuorvaneRuntime::enumCase(customerTabConnected, "CustomerTabConnected"),
        QuorvaneRuntime::enumCase(customerTabDisconnected, "CustomerTabDisconnected"),
        QuorvaneRuntime::enumCase(customerConnected, "CustomerConnected"),
        QuorvaneRuntime::enumCase(customerDisconnected, "CustomerDisconnected"),
        QuorvaneRuntime::enumCase(customerCoBrowseWindowConnected, "CustomerCoBrowseWindowConnected"),
        QuorvaneRuntime::enumCase(customerCoBrowseWindowDisconnected, "CustomerCoBrowseWindowDisconnected")};
}

}  // namespace QuorvaneAPIAcceptor
