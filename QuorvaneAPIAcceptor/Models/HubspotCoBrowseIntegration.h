#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The Hubspot ticket and thread a co-browse belongs to.
struct HubspotCoBrowseIntegration {
    std::optional<std::string> hubId;
    std::optional<std::string> ticketId;
    std::optional<std::string> threadId;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("hubId", &HubspotCoBrowseIntegration::hubId),
            runtime::field("ticketId", &HubspotCoBrowseIntegration::ticketId),
            runtime::field("threadId", &HubspotCoBrowseIntegration::threadId)
        };
    }

    bool operator==(const HubspotCoBrowseIntegration&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
