#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// Why a track is blocked; each reason is absent, false or true.
struct CoBrowseParticipantWebRTCTrackMetaBlocked {
    std::optional<bool> byDeviceMissing;
    std::optional<bool> byDeviceInUse;
    std::optional<bool> byPermissions;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("byDeviceMissing", &CoBrowseParticipantWebRTCTrackMetaBlocked::byDeviceMissing),
            runtime::field("byDeviceInUse", &CoBrowseParticipantWebRTCTrackMetaBlocked::byDeviceInUse),
            runtime::field("byPermissions", &CoBrowseParticipantWebRTCTrackMetaBlocked::byPermissions)
        };
    }

    bool operator==(const CoBrowseParticipantWebRTCTrackMetaBlocked&) const = default;
};

// Why a track is off; each reason is absent, false or true.
struct CoBrowseParticipantWebRTCTrackMetaOff {
    std::optional<bool> byUser;
    std::optional<bool> byRemoteRequest;
    std::optional<bool> byBandwidth;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("byUser", &CoBrowseParticipantWebRTCTrackMetaOff::byUser),
            runtime::field("byRemoteRequest", &CoBrowseParticipantWebRTCTrackMetaOff::byRemoteRequest),
            runtime::field("byBandwidth", &CoBrowseParticipantWebRTCTrackMetaOff::byBandwidth)
        };
    }

    bool operator==(const CoBrowseParticipantWebRTCTrackMetaOff&) const = default;
};

// One media track of a co-browse participant.
struct CoBrowseParticipantWebRTCTrackMeta {
    std::string state;
    std::optional<CoBrowseParticipantWebRTCTrackMetaBlocked> blocked;
    std::optional<CoBrowseParticipantWebRTCTrackMetaOff> off;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("state", &CoBrowseParticipantWebRTCTrackMeta::state),
            runtime::field("blocked", &CoBrowseParticipantWebRTCTrackMeta::blocked),
            runtime::field("off", &CoBrowseParticipantWebRTCTrackMeta::off)
        };
    }

    bool operator==(const CoBrowseParticipantWebRTCTrackMeta&) const = default;
};

// A co-browse participant's media tracks by kind.
struct CoBrowseParticipantWebRTCTracksMeta {
    std::optional<CoBrowseParticipantWebRTCTrackMeta> audio;
    std::optional<CoBrowseParticipantWebRTCTrackMeta> video;
    std::optional<CoBrowseParticipantWebRTCTrackMeta> screen;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("audio", &CoBrowseParticipantWebRTCTracksMeta::audio),
            runtime::field("video", &CoBrowseParticipantWebRTCTracksMeta::video),
            runtime::field("screen", &CoBrowseParticipantWebRTCTracksMeta::screen)
        };
    }

    bool operator==(const CoBrowseParticipantWebRTCTracksMeta&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
