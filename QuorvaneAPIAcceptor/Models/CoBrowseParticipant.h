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
    bool isHost{};
    bool isAgent{};
    bool isCustomer{};
    bool audioEnabled{};
    bool videoEnabled{};
    bool screenShareEnabled{};
    bool highlightEnabled{};
    std::optional<std::string> webRTCId;
    std::optional<std::string> webRTCStatus;
    std::int64_t colorIndex{};
    std::optional<CoBrowseParticipantWebRTCTracksMeta> webRTCTracksMeta;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("id", &CoBrowseParticipant::id),
            runtime::field("name", &CoBrowseParticipant::name),
            runtime::field("isHost", &CoBrowseParticipant::isHost),
            runtime::field("isAgent", &CoBrowseParticipant::isAgent),
            runtime::field("isCustomer", &CoBrowseParticipant::isCustomer),
            runtime::field("audioEnabled", &CoBrowseParticipant::audioEnabled),
            runtime::field("videoEnabled", &CoBrowseParticipant::videoEnabled),
            runtime::field("screenShareEnabled", &CoBrowseParticipant::screenShareEnabled),
            runtime::field("highlightEnabled", &CoBrowseParticipant::highlightEnabled),
            runtime::field("webRTCId", &CoBrowseParticipant::webRTCId),
            runtime::field("webRTCStatus", &CoBrowseParticipant::webRTCStatus),
            runtime::field("colorIndex", &CoBrowseParticipant::colorIndex),
            runtime::field("webRTCTracksMeta", &CoBrowseParticipant::webRTCTracksMeta)
        };
    }

    bool operator==(const CoBrowseParticipant&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
