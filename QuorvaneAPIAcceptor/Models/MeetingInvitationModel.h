/*
 * Names a meeting invitation by meeting id and agent id, with the agent's name and an optional
 * profile picture URL, for the runtime's coding through fields().
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The meeting invitation carried in the customer tab's state.
struct MeetingInvitationModel {
    std::string meetingId;
    std::string agentId;
    std::string agentName;
    // Only this member may be absent. It goes through the plain field, not secretField, unlike
    // MeetingEntity's rtcUrl.
    std::optional<std::string> agentProfilePictureUrl;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("meetingId", &MeetingInvitationModel::meetingId),
            QuorvaneRuntime::field("agentId", &MeetingInvitationModel::agentId),
            QuorvaneRuntime::field("agentName", &MeetingInvitationModel::agentName),
            QuorvaneRuntime::field("agentProfilePictureUrl", &MeetingInvitationModel::agentProfilePictureUrl)};
    }

    bool operator==(const MeetingInvitationModel&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
