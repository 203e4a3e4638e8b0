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

constexpr auto wireCases(MeetingStateSourceEvent) {
    using enum MeetingStateSourceEvent;
    return std::array{
        runtime::enumCase(participantAdded, "ParticipantAdded"),
        runtime::enumCase(participantUpdated, "ParticipantUpdated"),
        runtime::enumCase(participantRemoved, "ParticipantRemoved"),
        runtime::enumCase(invitationAdded, "InvitationAdded"),
        runtime::enumCase(invitationRemoved, "InvitationRemoved")
    };
}

}  // namespace QuorvaneAPIAcceptor
