/*
 * Lists the twenty-three causes of a customer tab state push. Through wireCases, it pairs each one
 * with one PascalCase wire text and the integer codes it is read from.
 */
#pragma once

#include <array>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// What caused a push of the customer tab's state. Besides its wire text, each case is
// read from one or more integer codes (never written as one).
enum class CustomerTabStateSourceEvent {
    // Underlying values run 0 to 22 in declaration order, and they are not the wire codes. For
    // example, tabSwitch is 0 here but reads from -1, and tabOpen is 1 but reads from 0.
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
    // From this case on, each case accepts more than one code; the first twelve cases accept
    // exactly one.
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

// The codes form three disjoint bands, so no integer maps to two cases. The first band is -1 to 21
// in order. The second is 99 to 109 for participantUpdated through meetingLeft, each the first
// code plus 88; e.g. 103 gives coBrowseEnded. The third is 199 to 202 for the four meeting cases,
// each the first code plus 181; e.g. 200 gives meetingInvitationDeclined. Integers such as 22 or
// 98 match no case in the table.
constexpr auto wireCases(CustomerTabStateSourceEvent) {
    using enum CustomerTabStateSourceEvent;
    return std::array{
        QuorvaneRuntime::enumCase(tabSwitch, "TabSwitch", {-1}),
        QuorvaneRuntime::enumCase(tabOpen, "TabOpen", {0}),
        QuorvaneRuntime::enumCase(tabReconnect, "TabReconnect", {1}),
        QuorvaneRuntime::enumCase(tabRefresh, "TabRefresh", {2}),
        QuorvaneRuntime::enumCase(tabDisconnect, "TabDisconnect", {3}),
        QuorvaneRuntime::enumCase(tabBecameActive, "TabBecameActive", {4}),
        QuorvaneRuntime::enumCase(tabBecameInactive, "TabBecameInactive", {5}),
        QuorvaneRuntime::enumCase(tabPageChanged, "TabPageChanged", {6}),
        QuorvaneRuntime::enumCase(agentConnected, "AgentConnected", {7}),
        QuorvaneRuntime::enumCase(agentDisconnected, "AgentDisconnected", {8}),
        QuorvaneRuntime::enumCase(customerConnected, "CustomerConnected", {9}),
        QuorvaneRuntime::enumCase(customerDisconnected, "CustomerDisconnected", {10}),
        QuorvaneRuntime::enumCase(participantUpdated, "ParticipantUpdated", {11, 99}),
        QuorvaneRuntime::enumCase(coBrowseInvitation, "CoBrowseInvitation", {12, 100}),
        QuorvaneRuntime::enumCase(coBrowseInvitationDeclined, "CoBrowseInvitationDeclined", {13, 101}),
        QuorvaneRuntime::enumCase(coBrowseInvitationAccepted, "CoBrowseInvitationAccepted", {14, 102}),
        QuorvaneRuntime::enumCase(coBrowseEnded, "CoBrowseEnded", {15, 103}),
        QuorvaneRuntime::enumCase(coBrowseRequestPositionUpdated, "CoBrowseRequestPositionUpdated", {16, 104}),
        QuorvaneRuntime::enumCase(sessionStopped, "SessionStopped", {17, 105}),
        QuorvaneRuntime::enumCase(meetingInvitationReceived, "MeetingInvitationReceived", {18, 106, 199}),
        QuorvaneRuntime::enumCase(meetingInvitationDeclined, "MeetingInvitationDeclined", {19, 107, 200}),
        QuorvaneRuntime::enumCase(meetingInvitationAccepted, "MeetingInvitationAccepted", {20, 108, 201}),
        QuorvaneRuntime::enumCase(meetingLeft, "MeetingLeft", {21, 109, 202})};
}

}  // namespace QuorvaneAPIAcceptor
