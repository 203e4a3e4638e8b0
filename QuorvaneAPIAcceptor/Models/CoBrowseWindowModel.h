#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "QuorvaneAPIAcceptor/Models/CoBrowseParticipant.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseWindowStateSourceEvent.h"
#include "platform/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One co-browse's state as pushed to a co-browse window ("stateUpdated" of its hub).
struct CoBrowseWindowModel {
    CoBrowseWindowStateSourceEvent source{};
    std::string coBrowseId;
    std::string agentId;
    std::string agentName;
    std::string customerName;
    std::optional<platform::Date> dateEnded;
    std::string webRTCURL;
    std::optional<std::vector<CoBrowseParticipant>> participants;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("source", &CoBrowseWindowModel::source),
            runtime::field("coBrowseId", &CoBrowseWindowModel::coBrowseId),
            runtime::field("agentId", &CoBrowseWindowModel::agentId),
            runtime::field("agentName", &CoBrowseWindowModel::agentName),
            runtime::field("customerName", &CoBrowseWindowModel::customerName),
            runtime::field("dateEnded", &CoBrowseWindowModel::dateEnded),
            runtime::secretField("webRTCURL", &CoBrowseWindowModel::webRTCURL),
            runtime::field("participants", &CoBrowseWindowModel::participants)
        };
    }

    bool operator==(const CoBrowseWindowModel&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
