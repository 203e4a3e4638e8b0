/*
 * Holds three optional Intercom identifiers (conversation, admin and workspace), listed for the
 * runtime's coding under their member names.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The Intercom conversation a co-browse belongs to.
struct IntercomCoBrowseIntegration {
    // Each may be empty on its own, and nothing here requires the conversation id when the others
    // are set. Equality compares all three.
    std::optional<std::string> conversationId;
    std::optional<std::string> adminId;
    std::optional<std::string> workspaceId;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("conversationId", &IntercomCoBrowseIntegration::conversationId),
                          QuorvaneRuntime::field("adminId", &IntercomCoBrowseIntegration::adminId),
                          QuorvaneRuntime::field("workspaceId", &IntercomCoBrowseIntegration::workspaceId)};
    }

    bool operator==(const IntercomCoBrowseIntegration&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
