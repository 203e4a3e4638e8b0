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
    std::optional<bool> audioEnabled;
    std::optional<bool> videoEnabled;
    std::optional<bool> screenShareEnabled;
    std::optional<bool> highlightEnabled;
    std::optional<std::string> webRTCId;
    std::optional<std::string> webRTCStatus;
    std::optional<CoBrowseParticipantWebRTCTracksMeta> webRTCTracksMeta;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("audioEnabled", &CoBrowseUpdateParticipant::audioEnabled),
            runtime::field("videoEnabled", &CoBrowseUpdateParticipant::videoEnabled),
            runtime::field("screenShareEnabled", &CoBrowseUpdateParticipant::screenShareEnabled),
            runtime::field("highlightEnabled", &CoBrowseUpdateParticipant::highlightEnabled),
            runtime::field("webRTCId", &CoBrowseUpdateParticipant::webRTCId),
            runtime::field("webRTCStatus", &CoBrowseUpdateParticipant::webRTCStatus),
            runtime::field("webRTCTracksMeta", &CoBrowseUpdateParticipant::webRTCTracksMeta)
        };
    }

    bool operator==(const CoBrowseUpdateParticipant&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
