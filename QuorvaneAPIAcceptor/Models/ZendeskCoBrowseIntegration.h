/*
 * Links a co-browse to a Zendesk ticket by numeric ticket id, agent id string and ticket URL. Each
 * is optional and coded under its member name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The Zendesk ticket a co-browse belongs to.
struct ZendeskCoBrowseIntegration {
    // The ticket id is a 64-bit integer while the agent id is a string, so the two are not
    // interchangeable.
    std::optional<std::int64_t> ticketId;
    std::optional<std::string> agentId;
    std::optional<std::string> ticketUrl;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("ticketId", &ZendeskCoBrowseIntegration::ticketId),
                          QuorvaneRuntime::field("agentId", &ZendeskCoBrowseIntegration::agentId),
                          QuorvaneRuntime::field("ticketUrl", &ZendeskCoBrowseIntegration::ticketUrl)};
    }

    bool operator==(const ZendeskCoBrowseIntegration&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
