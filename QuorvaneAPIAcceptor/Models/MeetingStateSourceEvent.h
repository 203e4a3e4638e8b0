/*
 * Lists the five kinds of meeting-state change and maps each one to its wire name for coding.
 */
#pragma once

#include <array>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The kind of change that a meeting-state push reports.
enum class MeetingStateSourceEvent {
    participantAdded,
    participantUpdated,
    participantRemoved,
    invitationAdded,
    invitationRemoved,
};

// The unnamed parameter only selects this overload by type. Each enumerator is paired with a
// capitalised wire string, such as participantAdded with "ParticipantAdded", so renaming an
// enumerator leaves the wire name unchanged.
constexpr auto wireCases(MeetingStateSourceEvent) {
    using enum MeetingStateSourceEvent;
    return std::array{QuorvaneRuntime::enumCase(participantAdded, "ParticipantAdded"),
                      QuorvaneRuntime::enumCase(participantUpdated, "ParticipantUpdated"),
                      QuorvaneRuntime::enumCase(participantRemoved, "ParticipantRemoved"),
                      QuorvaneRuntime::enumCase(invitationAdded, "InvitationAdded"),
                      QuorvaneRuntime::enumCase(invitationRemoved, "InvitationRemoved")};
}

}  // namespace QuorvaneAPIAcceptor
