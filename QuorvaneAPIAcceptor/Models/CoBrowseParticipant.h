/*
 * Describes one participant of a co-browse: identity, role flags, media and highlight switches,
 * WebRTC details and a colour index. Plain members are required, while the WebRTC members and the
 * tracks block are optional. The tracks are coded through the field lists in
 * CoBrowseParticipantWebRTCTracksMeta.h.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "QuorvaneAPIAcceptor/Models/CoBrowseParticipantWebRTCTracksMeta.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One participant of a co-browse as the acceptor service reports it.
struct CoBrowseParticipant {
    std::string id;
    std::string name;
    // isHost, isAgent and isCustomer are separate flags; the code does not make them exclusive of
    // one another.
    bool isHost{};
    bool isAgent{};
    bool isCustomer{};
    // The four enabled flags are value-initialised to false.
    bool audioEnabled{};
    bool videoEnabled{};
    bool screenShareEnabled{};
    bool highlightEnabled{};
    std::optional<std::string> webRTCId;
    // Free text, so the code checks it against no fixed set of states.
    std::optional<std::string> webRTCStatus;
    // Value-initialised to 0, and no range is checked here.
    std::int64_t colorIndex{};
    // Carries the per-track detail behind the enabled flags; absent when the service omits it.
    std::optional<CoBrowseParticipantWebRTCTracksMeta> webRTCTracksMeta;

    static constexpr auto fields() {
        // Keys equal member names, and the order follows the declarations.
        return std::tuple{QuorvaneRuntime::field("id", &CoBrowseParticipant::id),
                          QuorvaneRuntime::field("name", &CoBrowseParticipant::name),
                          QuorvaneRuntime::field("isHost", &CoBrowseParticipant::isHost),
                          QuorvaneRuntime::field("isAgent", &CoBrowseParticipant::isAgent),
                          QuorvaneRuntime::field("isCustomer", &CoBrowseParticipant::isCustomer),
                          QuorvaneRuntime::field("audioEnabled", &CoBrowseParticipant::audioEnabled),
                          QuorvaneRuntime::field("videoEnabled", &CoBrowseParticipant::videoEnabled),
                          QuorvaneRuntime::field("screenShareEnabled", &CoBrowseParticipant::screenShareEnabled),
                          QuorvaneRuntime::field("highlightEnabled", &CoBrowseParticipant::highlightEnabled),
                          QuorvaneRuntime::field("webRTCId", &CoBrowseParticipant::webRTCId),
                          QuorvaneRuntime::field("webRTCStatus", &CoBrowseParticipant::webRTCStatus),
                          QuorvaneRuntime::field("colorIndex", &CoBrowseParticipant::colorIndex),
                          QuorvaneRuntime::field("webRTCTracksMeta", &CoBrowseParticipant::webRTCTracksMeta)};
    }

    // Compares every member, including the nested tracks block.
    bool operator==(const CoBrowseParticipant&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
