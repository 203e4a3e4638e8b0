#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "QuorvaneAPIAcceptor/Models/MeetingInvitation.h"
#include "QuorvaneAPIAcceptor/Models/MeetingParticipant.h"
#include "platform/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One meeting as the acceptor service reports it.
struct MeetingEntity {
    std::optional<std::string> id;
    std::optional<std::string> eTag;
    std::string organisationId;
    std::string rtcUrl;
    std::optional<platform::Date> dateCreated;
    std::optional<platform::Date> dateLastUpdated;
    std::optional<std::vector<MeetingParticipant>> participants;
    std::optional<std::vector<MeetingInvitation>> invitations;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("id", &MeetingEntity::id),
            runtime::field("eTag", &MeetingEntity::eTag),
            runtime::field("organisationId", &MeetingEntity::organisationId),
            runtime::secretField("rtcUrl", &MeetingEntity::rtcUrl),
            runtime::field("dateCreated", &MeetingEntity::dateCreated),
            runtime::field("dateLastUpdated", &MeetingEntity::dateLastUpdated),
            runtime::field("participants", &MeetingEntity::participants),
            runtime::field("invitations", &MeetingEntity::invitations)
        };
    }

    bool operator==(const MeetingEntity&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
