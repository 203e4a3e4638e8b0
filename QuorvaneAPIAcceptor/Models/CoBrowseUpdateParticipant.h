/*
 * Describes a participant's self-reported call-state change as seven optional members. fields()
 * exposes them to the runtime's coding under their member names.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "QuorvaneAPIAcceptor/Models/CoBrowseParticipantWebRTCTracksMeta.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The body with which a participant reports a change of its own call state.
// Every field is optional; absent fields are left out of the JSON.
struct CoBrowseUpdateParticipant {
    // Each flag has three states. An empty one is left out, while an engaged false is kept and
    // differs from empty under operator==; so set only the flags meant to be sent.
    std::optional<bool> audioEnabled;
    std::optional<bool> videoEnabled;
    std::optional<bool> screenShareEnabled;
    std::optional<bool> highlightEnabled;
    std::optional<std::string> webRTCId;
    std::optional<std::string> webRTCStatus;
    // The defaulted operator== recurses into this member, so it needs
    // CoBrowseParticipantWebRTCTracksMeta to be equality-comparable.
    std::optional<CoBrowseParticipantWebRTCTracksMeta> webRTCTracksMeta;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("audioEnabled", &CoBrowseUpdateParticipant::audioEnabled),
                          QuorvaneRuntime::field("videoEnabled", &CoBrowseUpdateParticipant::videoEnabled),
                          QuorvaneRuntime::field("screenShareEnabled", &CoBrowseUpdateParticipant::screenShareEnabled),
                          QuorvaneRuntime::field("highlightEnabled", &CoBrowseUpdateParticipant::highlightEnabled),
                          QuorvaneRuntime::field("webRTCId", &CoBrowseUpdateParticipant::webRTCId),
                          QuorvaneRuntime::field("webRTCStatus", &CoBrowseUpdateParticipant::webRTCStatus),
                          QuorvaneRuntime::field("webRTCTracksMeta", &CoBrowseUpdateParticipant::webRTCTracksMeta)};
    }

    bool operator==(const CoBrowseUpdateParticipant&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
