/*
 * Holds three optional Hubspot identifiers (hub, ticket and thread) and lists them for the
 * runtime's coding under their member names.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The Hubspot ticket and thread a co-browse belongs to.
struct HubspotCoBrowseIntegration {
    // All three are independent optionals, so a record may carry a ticket without a thread, or
    // none at all.
    std::optional<std::string> hubId;
    std::optional<std::string> ticketId;
    std::optional<std::string> threadId;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("hubId", &HubspotCoBrowseIntegration::hubId),
                          QuorvaneRuntime::field("ticketId", &HubspotCoBrowseIntegration::ticketId),
                          QuorvaneRuntime::field("threadId", &HubspotCoBrowseIntegration::threadId)};
    }

    bool operator==(const HubspotCoBrowseIntegration&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
