/*
 * Holds one co-browse's state as the agent side receives it. The event that caused the update sits
 * beside the co-browse's ids, customer details, dates and participants. Every member is bound to a
 * wire key in fields(), which the coding runtime walks. Only source uses a key that differs from
 * its member name.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "QuorvaneAPIAcceptor/Models/AgentCoBrowseStateSourceEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseParticipant.h"
#include "platform/foundation/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One co-browse's state as pushed to the agent's side ("coBrowseStateUpdated").
struct AgentCoBrowseModel {
    // Keyed "_source"; a member "source" is not read.
    AgentCoBrowseStateSourceEvent source{};
    // Required, as are the other plain members, unlike the optional ones that may be left empty.
    std::string coBrowseId;
    std::optional<std::string> customerTabId;
    // Creation is always present, while the end, decline and accept dates are optional and stay
    // empty until those events happen.
    QuorvanePlatform::Date dateCreated;
    std::optional<QuorvanePlatform::Date> dateEnded;
    std::optional<QuorvanePlatform::Date> dateDeclined;
    bool isVisitor{};
    std::string customerId;
    std::string customerName;
    std::string customerEmail;
    // Plain string here but optional in CoBrowseModel; fields() marks it with secretField rather
    // than field.
    std::string webRTCURL;
    std::optional<QuorvanePlatform::Date> dateAccepted;
    // Kept as free text, so the value is not checked against a fixed set.
    std::optional<std::string> customerActiveStatus;
    // An empty optional and an empty list are different values here, and equality tells them
    // apart.
    std::optional<std::vector<CoBrowseParticipant>> participants;

    // The tuple order follows the declaration order; a new member needs its own entry here, or the
    // runtime will not read or write it.
    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("_source", &AgentCoBrowseModel::source),
                          QuorvaneRuntime::field("coBrowseId", &AgentCoBrowseModel::coBrowseId),
                          QuorvaneRuntime::field("customerTabId", &AgentCoBrowseModel::customerTabId),
                          QuorvaneRuntime::field("dateCreated", &AgentCoBrowseModel::dateCreated),
                          QuorvaneRuntime::field("dateEnded", &AgentCoBrowseModel::dateEnded),
                          QuorvaneRuntime::field("dateDeclined", &AgentCoBrowseModel::dateDeclined),
                          QuorvaneRuntime::field("isVisitor", &AgentCoBrowseModel::isVisitor),
                          QuorvaneRuntime::field("customerId", &AgentCoBrowseModel::customerId),
                          QuorvaneRuntime::field("customerName", &AgentCoBrowseModel::customerName),
                          QuorvaneRuntime::field("customerEmail", &AgentCoBrowseModel::customerEmail),
                          QuorvaneRuntime::secretField("webRTCURL", &AgentCoBrowseModel::webRTCURL),
                          QuorvaneRuntime::field("dateAccepted", &AgentCoBrowseModel::dateAccepted),
                          QuorvaneRuntime::field("customerActiveStatus", &AgentCoBrowseModel::customerActiveStatus),
                          QuorvaneRuntime::field("participants", &AgentCoBrowseModel::participants)};
    }

    // Compares every member, the secret URL and the participant list included.
    bool operator==(const AgentCoBrowseModel&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
