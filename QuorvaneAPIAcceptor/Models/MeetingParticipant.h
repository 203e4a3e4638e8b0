/*
 * Models one meeting participant with fourteen members, listed for the runtime's coding through
 * fields() under their member names. Identity and display data sit beside five connection and
 * media flags and the optional rtc fields.
 */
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
    // A plain 64-bit integer defaulting to 0. The struct sets no range, so any value, negative
    // included, is held.
    std::int64_t colorIndex{};
    // These flags are plain bools defaulting to false, unlike the optional flags of
    // CoBrowseUpdateParticipant. Once stored, a missing value cannot be told apart from false.
    bool isConnected{};
    bool audioEnabled{};
    bool videoEnabled{};
    bool screenShareEnabled{};
    bool highlightEnabled{};
    // Keyed "rtcId", "rtcStatus" and "rtcTracksMeta", not with the webRTC-prefixed keys of
    // CoBrowseUpdateParticipant, so the two bodies are not interchangeable on the wire.
    std::optional<std::string> rtcId;
    std::optional<std::string> rtcStatus;
    std::optional<MeetingParticipantRtcTracksMeta> rtcTracksMeta;
    std::optional<std::string> profilePictureUrl;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("id", &MeetingParticipant::id),
                          QuorvaneRuntime::field("name", &MeetingParticipant::name),
                          QuorvaneRuntime::field("email", &MeetingParticipant::email),
                          QuorvaneRuntime::field("type", &MeetingParticipant::type),
                          QuorvaneRuntime::field("colorIndex", &MeetingParticipant::colorIndex),
                          QuorvaneRuntime::field("isConnected", &MeetingParticipant::isConnected),
                          QuorvaneRuntime::field("audioEnabled", &MeetingParticipant::audioEnabled),
                          QuorvaneRuntime::field("videoEnabled", &MeetingParticipant::videoEnabled),
                          QuorvaneRuntime::field("screenShareEnabled", &MeetingParticipant::screenShareEnabled),
                          QuorvaneRuntime::field("highlightEnabled", &MeetingParticipant::highlightEnabled),
                          QuorvaneRuntime::field("rtcId", &MeetingParticipant::rtcId),
                          QuorvaneRuntime::field("rtcStatus", &MeetingParticipant::rtcStatus),
                          QuorvaneRuntime::field("rtcTracksMeta", &MeetingParticipant::rtcTracksMeta),
                          QuorvaneRuntime::field("profilePictureUrl", &MeetingParticipant::profilePictureUrl)};
    }

    bool operator==(const MeetingParticipant&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
