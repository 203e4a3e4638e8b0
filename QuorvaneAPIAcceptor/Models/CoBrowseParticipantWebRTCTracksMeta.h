/*
 * Nests a participant's media track state in three levels: reason flags for a blocked or
 * switched-off track, then one track's state, then the audio, video and screen tracks. The types
 * are declared innermost first, because std::optional needs a complete type. Each type codes its
 * members under their own names.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// Why a track is blocked; each reason is absent, false or true.
struct CoBrowseParticipantWebRTCTrackMetaBlocked {
    // Each reason is a separate optional, so several may be true together.
    std::optional<bool> byDeviceMissing;
    std::optional<bool> byDeviceInUse;
    std::optional<bool> byPermissions;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("byDeviceMissing", &CoBrowseParticipantWebRTCTrackMetaBlocked::byDeviceMissing),
            QuorvaneRuntime::field("byDeviceInUse", &CoBrowseParticipantWebRTCTrackMetaBlocked::byDeviceInUse),
            QuorvaneRuntime::field("byPermissions", &CoBrowseParticipantWebRTCTrackMetaBlocked::byPermissions)};
    }

    bool operator==(const CoBrowseParticipantWebRTCTrackMetaBlocked&) const = default;
};

// Why a track is off; each reason is absent, false or true.
struct CoBrowseParticipantWebRTCTrackMetaOff {
    // As with the blocked reasons, none, one or several of these may be set.
    std::optional<bool> byUser;
    std::optional<bool> byRemoteRequest;
    std::optional<bool> byBandwidth;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("byUser", &CoBrowseParticipantWebRTCTrackMetaOff::byUser),
            QuorvaneRuntime::field("byRemoteRequest", &CoBrowseParticipantWebRTCTrackMetaOff::byRemoteRequest),
            QuorvaneRuntime::field("byBandwidth", &CoBrowseParticipantWebRTCTrackMetaOff::byBandwidth)};
    }

    bool operator==(const CoBrowseParticipantWebRTCTrackMetaOff&) const = default;
};

// One media track of a co-browse participant.
struct CoBrowseParticipantWebRTCTrackMeta {
    // Required free text; no set of allowed states is enforced here.
    std::string state;
    // blocked and off are independent optionals; the code does not tie either one to the value of
    // state.
    std::optional<CoBrowseParticipantWebRTCTrackMetaBlocked> blocked;
    std::optional<CoBrowseParticipantWebRTCTrackMetaOff> off;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("state", &CoBrowseParticipantWebRTCTrackMeta::state),
                          QuorvaneRuntime::field("blocked", &CoBrowseParticipantWebRTCTrackMeta::blocked),
                          QuorvaneRuntime::field("off", &CoBrowseParticipantWebRTCTrackMeta::off)};
    }

    bool operator==(const CoBrowseParticipantWebRTCTrackMeta&) const = default;
};

// A co-browse participant's media tracks by kind.
struct CoBrowseParticipantWebRTCTracksMeta {
    // Each kind is optional, so a participant may report any subset of the three tracks.
    std::optional<CoBrowseParticipantWebRTCTrackMeta> audio;
    std::optional<CoBrowseParticipantWebRTCTrackMeta> video;
    std::optional<CoBrowseParticipantWebRTCTrackMeta> screen;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("audio", &CoBrowseParticipantWebRTCTracksMeta::audio),
                          QuorvaneRuntime::field("video", &CoBrowseParticipantWebRTCTracksMeta::video),
                          QuorvaneRuntime::field("screen", &CoBrowseParticipantWebRTCTracksMeta::screen)};
    }

    // Equality reaches down through every level of nested optionals.
    bool operator==(const CoBrowseParticipantWebRTCTracksMeta&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
