#pragma once

#include <array>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// What caused a push of the customer tab's state. Besides its wire text, each case is
// read from one or more integer codes (never written as one).
enum class CustomerTabStateSourceEvent {
    tabSwitch,
    tabOpen,
    tabReconnect,
    tabRefresh,
    tabDisconnect,
    tabBecameActive,
    tabBecameInactive,
    tabPageChanged,
    agentConnected,
    agentDisconnected,
    customerConnected,
    customerDisconnected,
    participantUpdated,
    coBrowseInvitation,
    coBrowseInvitationDeclined,
    coBrowseInvitationAccepted,
    coBrowseEnded,
    coBrowseRequestPositionUpdated,
    sessionStopped,
    meetingInvitationReceived,
    meetingInvitationDeclined,
    meetingInvitationAccepted,
    meetingLeft,
};

constexpr auto wireCases(CustomerTabStateSourceEvent) {
    using enum CustomerTabStateSourceEvent;
    return std::array{
        runtime::enumCase(tabSwitch, "TabSwitch", {-1}),
        runtime::enumCase(tabOpen, "TabOpen", {0}),
        runtime::enumCase(tabReconnect, "TabReconnect", {1}),
        runtime::enumCase(tabRefresh, "TabRefresh", {2}),
        runtime::enumCase(tabDisconnect, "TabDisconnect", {3}),
        runtime::enumCase(tabBecameActive, "TabBecameActive", {4}),
        runtime::enumCase(tabBecameInactive, "TabBecameInactive", {5}),
        runtime::enumCase(tabPageChanged, "TabPageChanged", {6}),
        runtime::enumCase(agentConnected, "AgentConnected", {7}),
        runtime::enumCase(agentDisconnected, "AgentDisconnected", {8}),
        runtime::enumCase(customerConnected, "CustomerConnected", {9}),
        runtime::enumCase(customerDisconnected, "CustomerDisconnected", {10}),
        runtime::enumCase(participantUpdated, "ParticipantUpdated", {11, 99}),
        runtime::enumCase(coBrowseInvitation, "CoBrowseInvitation", {12, 100}),
        runtime::enumCase(coBrowseInvitationDeclined, "CoBrowseInvitationDeclined", {13, 101}),
        runtime::enumCase(coBrowseInvitationAccepted, "CoBrowseInvitationAccepted", {14, 102}),
        runtime::enumCase(coBrowseEnded, "CoBrowseEnded", {15, 103}),
        runtime::enumCase(coBrowseRequestPositionUpdated, "CoBrowseRequestPositionUpdated", {16, 104}),
        runtime::enumCase(sessionStopped, "SessionStopped", {17, 105}),
        runtime::enumCase(meetingInvitationReceived, "MeetingInvitationReceived", {18, 106, 199}),
        runtime::enumCase(meetingInvitationDeclined, "MeetingInvitationDeclined", {19, 107, 200}),
        runtime::enumCase(meetingInvitationAccepted, "MeetingInvitationAccepted", {20, 108, 201}),
        runtime::enumCase(meetingLeft, "MeetingLeft", {21, 109, 202})
    };
}

}  // namespace QuorvaneAPIAcceptor
