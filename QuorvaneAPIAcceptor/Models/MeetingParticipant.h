#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "QuorvaneAPIAcceptor/Models/MeetingParticipantRtcTracksMeta.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One participant of a meeting as the acceptor service reports it.
struct MeetingParticipant {
    std::string id;
    std::string name;
    std::optional<std::string> email;
    std::string type;
    std::int64_t colorIndex{};
    bool isConnected{};
    bool audioEnabled{};
    bool videoEnabled{};
    bool screenShareEnabled{};
    bool highlightEnabled{};
    std::optional<std::string> rtcId;
    std::optional<std::string> rtcStatus;
    std::optional<MeetingParticipantRtcTracksMeta> rtcTracksMeta;
    std::optional<std::string> profilePictureUrl;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("id", &MeetingParticipant::id),
            runtime::field("name", &MeetingParticipant::name),
            runtime::field("email", &MeetingParticipant::email),
            runtime::field("type", &MeetingParticipant::type),
            runtime::field("colorIndex", &MeetingParticipant::colorIndex),
            runtime::field("isConnected", &MeetingParticipant::isConnected),
            runtime::field("audioEnabled", &MeetingParticipant::audioEnabled),
            runtime::field("videoEnabled", &MeetingParticipant::videoEnabled),
            runtime::field("screenShareEnabled", &MeetingParticipant::screenShareEnabled),
            runtime::field("highlightEnabled", &MeetingParticipant::highlightEnabled),
            runtime::field("rtcId", &MeetingParticipant::rtcId),
            runtime::field("rtcStatus", &MeetingParticipant::rtcStatus),
            runtime::field("rtcTracksMeta", &MeetingParticipant::rtcTracksMeta),
            runtime::field("profilePictureUrl", &MeetingParticipant::profilePictureUrl)
        };
    }

    bool operator==(const MeetingParticipant&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
