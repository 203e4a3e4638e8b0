/*
 * Implements three core delegate callbacks by printing one narrated line each: an invitation's id
 * and full name, a queue position or its absence, and the agent cancelling the request. It keeps
 * no state.
 */
#pragma once

#include <fmt/format.h>

#include "QuorvaneSDK/QuorvaneCoreDelegate.h"
#include "demo/Narration.h"

namespace QuorvaneDemo {

// The host app's delegate: it only tells what the SDK reports.
class NarratingHostDelegate final : public QuorvaneSDK::QuorvaneCoreDelegate {
public:
    void quorvaneCore(QuorvaneSDK::QuorvaneCore&, const QuorvaneSDK::CoBrowsingInvitation& invitation) override {
        narrate("host: invitation " + invitation.id + " from " + invitation.fullname);
    }
    void quorvaneCore(QuorvaneSDK::QuorvaneCore&, std::optional<std::int64_t> position) override {
        narrate(position ? fmt::format("host: queue position {}", *position) : "host: no longer queued");
    }
    void quorvaneCoreCoBrowseRequestCanceledByAgent(QuorvaneSDK::QuorvaneCore&) override {
        narrate("host: the agent cancelled the request");
    }
};

}  // namespace QuorvaneDemo
