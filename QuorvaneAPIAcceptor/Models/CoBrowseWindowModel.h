/*
 * Holds one co-browse window's state snapshot and lists its eight members for the runtime's coding
 * through fields(), each under its member name.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "QuorvaneAPIAcceptor/Models/CoBrowseParticipant.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseWindowStateSourceEvent.h"
#include "platform/foundation/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One co-browse's state as pushed to a co-browse window ("stateUpdated" of its hub).
struct CoBrowseWindowModel {
    // Value-initialised to zero, which is coBrowseEnded, the first enumerator. A default model
    // therefore reports an ended co-browse until source is set.
    CoBrowseWindowStateSourceEvent source{};
    std::string coBrowseId;
    std::string agentId;
    std::string agentName;
    std::string customerName;
    std::optional<QuorvanePlatform::Date> dateEnded;
    std::string webRTCURL;
    // An empty optional and an engaged empty vector are different under operator==.
    std::optional<std::vector<CoBrowseParticipant>> participants;

    // Only webRTCURL goes through secretField rather than field; keep that call if the key or the
    // member is renamed.
    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("source", &CoBrowseWindowModel::source),
                          QuorvaneRuntime::field("coBrowseId", &CoBrowseWindowModel::coBrowseId),
                          QuorvaneRuntime::field("agentId", &CoBrowseWindowModel::agentId),
                          QuorvaneRuntime::field("agentName", &CoBrowseWindowModel::agentName),
                          QuorvaneRuntime::field("customerName", &CoBrowseWindowModel::customerName),
                          QuorvaneRuntime::field("dateEnded", &CoBrowseWindowModel::dateEnded),
                          QuorvaneRuntime::secretField("webRTCURL", &CoBrowseWindowModel::webRTCURL),
                          QuorvaneRuntime::field("participants", &CoBrowseWindowModel::participants)};
    }

    bool operator==(const CoBrowseWindowModel&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
