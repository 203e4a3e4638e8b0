#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The co-browse that the customer takes part in, once it starts.
struct CoBrowseMirrorModel {
    std::string coBrowseId;
    std::string agentName;
    std::string agentId;
    std::string webRTCURL;
    // Kept exactly as received; never parsed as a date.
    std::optional<std::string> dateAccepted;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("coBrowseId", &CoBrowseMirrorModel::coBrowseId),
                          QuorvaneRuntime::field("agentName", &CoBrowseMirrorModel::agentName),
                          QuorvaneRuntime::field("agentId", &CoBrowseMirrorModel::agentId),
                          QuorvaneRuntime::secretField("webRTCURL", &CoBrowseMirrorModel::webRTCURL),
                          QuorvaneRuntime::field("dateAccepted", &CoBrowseMirrorModel::dateAccepted)};
    }

    bool operator==(const CoBrowseMirrorModel&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
