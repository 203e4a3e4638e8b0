/*
 * Lists the nine events that can produce a co-browse window's state and maps each one, through
 * wireCases, to a single PascalCase wire text.
 */
#pragma once

#include <array>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The event that produced a co-browse window's state.
enum class CoBrowseWindowStateSourceEvent {
    // Enumerators take underlying values 0 to 8 in this order, so a value-initialised field of
    // this type is coBrowseEnded.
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

// One entry per enumerator, in declaration order, with no integer codes, unlike
// CustomerTabStateSourceEvent. Texts such as "AgentConnected" also occur there, but they belong to
// that separate enum.
constexpr auto wireCases(CoBrowseWindowStateSourceEvent) {
    using enum CoBrowseWindowStateSourceEvent;
    return std::array{QuorvaneRuntime::enumCase(coBrowseEnded, "CoBrowseEnded"),
                      QuorvaneRuntime::enumCase(coBrowseWindowConnected, "CoBrowseWindowConnected"),
                      QuorvaneRuntime::enumCase(coBrowseWindowDisconnected, "CoBrowseWindowDisconnected"),
                      QuorvaneRuntime::enumCase(customerConnected, "CustomerConnected"),
                      QuorvaneRuntime::enumCase(customerDisconnected, "CustomerDisconnected"),
                      QuorvaneRuntime::enumCase(customerAccepted, "CustomerAccepted"),
                      QuorvaneRuntime::enumCase(agentConnected, "AgentConnected"),
                      QuorvaneRuntime::enumCase(agentDisconnected, "AgentDisconnected"),
                      QuorvaneRuntime::enumCase(participantUpdated, "ParticipantUpdated")};
}

}  // namespace QuorvaneAPIAcceptor
