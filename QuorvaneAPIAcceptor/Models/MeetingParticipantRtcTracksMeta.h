#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// Why a track is blocked; each reason is absent, false or true.
struct MeetingParticipantRtcTrackMetaBlocked {
    std::optional<bool> byDeviceMissing;
    std::optional<bool> byDeviceInUse;
    std::optional<bool> byPermissions;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("byDeviceMissing", &MeetingParticipantRtcTrackMetaBlocked::byDeviceMissing),
            runtime::field("byDeviceInUse", &MeetingParticipantRtcTrackMetaBlocked::byDeviceInUse),
            runtime::field("byPermissions", &MeetingParticipantRtcTrackMetaBlocked::byPermissions)
        };
    }

    bool operator==(const MeetingParticipantRtcTrackMetaBlocked&) const = default;
};

// Why a track is off; each reason is absent, false or true.
struct MeetingParticipantRtcTrackMetaOff {
    std::optional<bool> byUser;
    std::optional<bool> byRemoteRequest;
    std::optional<bool> byBandwidth;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("byUser", &MeetingParticipantRtcTrackMetaOff::byUser),
            runtime::field("byRemoteRequest", &MeetingParticipantRtcTrackMetaOff::byRemoteRequest),
            runtime::field("byBandwidth", &MeetingParticipantRtcTrackMetaOff::byBandwidth)
        };
    }

    bool operator==(const MeetingParticipantRtcTrackMetaOff&) const = default;
};

// One media track of a meeting participant.
struct MeetingParticipantRtcTrackMeta {
    std::string state;
    std::optional<MeetingParticipantRtcTrackMetaBlocked> blocked;
    std::optional<MeetingParticipantRtcTrackMetaOff> off;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("state", &MeetingParticipantRtcTrackMeta::state),
            runtime::field("blocked", &MeetingParticipantRtcTrackMeta::blocked),
            runtime::field("off", &MeetingParticipantRtcTrackMeta::off)
        };
    }

    bool operator==(const MeetingParticipantRtcTrackMeta&) const = default;
};

// A meeting participant's media tracks by kind.
struct MeetingParticipantRtcTracksMeta {
    std::optional<MeetingParticipantRtcTrackMeta> audio;
    std::optional<MeetingParticipantRtcTrackMeta> video;
    std::optional<MeetingParticipantRtcTrackMeta> screen;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("audio", &MeetingParticipantRtcTracksMeta::audio),
            runtime::field("video", &MeetingParticipantRtcTracksMeta::video),
            runtime::field("screen", &MeetingParticipantRtcTracksMeta::screen)
        };
    }

    bool operator==(const MeetingParticipantRtcTracksMeta&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
