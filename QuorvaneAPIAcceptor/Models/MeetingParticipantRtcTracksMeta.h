/*
 * Describes one meeting participant's media tracks as nested records for JSON coding. A tracks
 * record holds optional audio, video and screen tracks. Each track holds a state string and
 * optional blocked and off reason records. Every struct gives fields(), a tuple that pairs each
 * wire key with its member pointer, and a defaulted operator== that compares members in
 * declaration order. Because almost every member is optional, an absent value and a present false
 * or default value are distinct and compare unequal.
 */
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

    // Each key string matches its member name; a member added to the struct but not listed here is
    // left out of this table.
    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("byDeviceMissing", &MeetingParticipantRtcTrackMetaBlocked::byDeviceMissing),
            QuorvaneRuntime::field("byDeviceInUse", &MeetingParticipantRtcTrackMetaBlocked::byDeviceInUse),
            QuorvaneRuntime::field("byPermissions", &MeetingParticipantRtcTrackMetaBlocked::byPermissions)};
    }

    // Defaulted comparison treats an absent reason as different from false, so {byPermissions =
    // nullopt} != {byPermissions = false}.
    bool operator==(const MeetingParticipantRtcTrackMetaBlocked&) const = default;
};

// Why a track is off; each reason is absent, false or true.
struct MeetingParticipantRtcTrackMetaOff {
    std::optional<bool> byUser;
    std::optional<bool> byRemoteRequest;
    std::optional<bool> byBandwidth;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("byUser", &MeetingParticipantRtcTrackMetaOff::byUser),
            QuorvaneRuntime::field("byRemoteRequest", &MeetingParticipantRtcTrackMetaOff::byRemoteRequest),
            QuorvaneRuntime::field("byBandwidth", &MeetingParticipantRtcTrackMetaOff::byBandwidth)};
    }

    bool operator==(const MeetingParticipantRtcTrackMetaOff&) const = default;
};

// One media track of a meeting participant.
struct MeetingParticipantRtcTrackMeta {
    // state is the only member of a track that is not optional; blocked and off may each be absent
    // on their own.
    std::string state;
    std::optional<MeetingParticipantRtcTrackMetaBlocked> blocked;
    std::optional<MeetingParticipantRtcTrackMetaOff> off;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("state", &MeetingParticipantRtcTrackMeta::state),
                          QuorvaneRuntime::field("blocked", &MeetingParticipantRtcTrackMeta::blocked),
                          QuorvaneRuntime::field("off", &MeetingParticipantRtcTrackMeta::off)};
    }

    bool operator==(const MeetingParticipantRtcTrackMeta&) const = default;
};

// A meeting participant's media tracks by kind.
struct MeetingParticipantRtcTracksMeta {
    // An absent kind and a present, default-built track compare unequal.
    std::optional<MeetingParticipantRtcTrackMeta> audio;
    std::optional<MeetingParticipantRtcTrackMeta> video;
    std::optional<MeetingParticipantRtcTrackMeta> screen;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("audio", &MeetingParticipantRtcTracksMeta::audio),
                          QuorvaneRuntime::field("video", &MeetingParticipantRtcTracksMeta::video),
                          QuorvaneRuntime::field("screen", &MeetingParticipantRtcTracksMeta::screen)};
    }

    bool operator==(const MeetingParticipantRtcTracksMeta&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
