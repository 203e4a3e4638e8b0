/*
 * Models one meeting with eight members, listing them for the runtime's coding through fields().
 * Only organisationId and rtcUrl are required, and the participant and invitation lists nest their
 * own models.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "QuorvaneAPIAcceptor/Models/MeetingInvitation.h"
#include "QuorvaneAPIAcceptor/Models/MeetingParticipant.h"
#include "platform/foundation/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One meeting as the acceptor service reports it.
struct MeetingEntity {
    std::optional<std::string> id;
    // eTag is an ordinary member, so operator== treats two otherwise identical meetings with
    // different eTags as unequal.
    std::optional<std::string> eTag;
    std::string organisationId;
    std::string rtcUrl;
    std::optional<QuorvanePlatform::Date> dateCreated;
    std::optional<QuorvanePlatform::Date> dateLastUpdated;
    // An empty optional and an engaged empty vector differ under operator==, and participant order
    // matters to it as well.
    std::optional<std::vector<MeetingParticipant>> participants;
    std::optional<std::vector<MeetingInvitation>> invitations;

    // Only rtcUrl goes through secretField; keep that when renaming it.
    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("id", &MeetingEntity::id),
                          QuorvaneRuntime::field("eTag", &MeetingEntity::eTag),
                          QuorvaneRuntime::field("organisationId", &MeetingEntity::organisationId),
                          QuorvaneRuntime::secretField("rtcUrl", &MeetingEntity::rtcUrl),
                          QuorvaneRuntime::field("dateCreated", &MeetingEntity::dateCreated),
                          QuorvaneRuntime::field("dateLastUpdated", &MeetingEntity::dateLastUpdated),
                          QuorvaneRuntime::field("participants", &MeetingEntity::participants),
                          QuorvaneRuntime::field("invitations", &MeetingEntity::invitations)};
    }

    bool operator==(const MeetingEntity&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
