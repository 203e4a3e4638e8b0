#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "QuorvaneAPIAcceptor/Models/AgentCoBrowseStateSourceEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseParticipant.h"
#include "platform/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One co-browse's state as pushed to the agent's side ("coBrowseStateUpdated").
struct AgentCoBrowseModel {
    // Keyed "_source"; a member "source" is not read.
    AgentCoBrowseStateSourceEvent source{};
    std::string coBrowseId;
    std::optional<std::string> customerTabId;
    platform::Date dateCreated;
    std::optional<platform::Date> dateEnded;
    std::optional<platform::Date> dateDeclined;
    bool isVisitor{};
    std::string customerId;
    std::string customerName;
    std::string customerEmail;
    std::string webRTCURL;
    std::optional<platform::Date> dateAccepted;
    std::optional<std::string> customerActiveStatus;
    std::optional<std::vector<CoBrowseParticipant>> participants;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("_source", &AgentCoBrowseModel::source),
            runtime::field("coBrowseId", &AgentCoBrowseModel::coBrowseId),
            runtime::field("customerTabId", &AgentCoBrowseModel::customerTabId),
            runtime::field("dateCreated", &AgentCoBrowseModel::dateCreated),
            runtime::field("dateEnded", &AgentCoBrowseModel::dateEnded),
            runtime::field("dateDeclined", &AgentCoBrowseModel::dateDeclined),
            runtime::field("isVisitor", &AgentCoBrowseModel::isVisitor),
            runtime::field("customerId", &AgentCoBrowseModel::customerId),
            runtime::field("customerName", &AgentCoBrowseModel::customerName),
            runtime::field("customerEmail", &AgentCoBrowseModel::customerEmail),
            runtime::secretField("webRTCURL", &AgentCoBrowseModel::webRTCURL),
            runtime::field("dateAccepted", &AgentCoBrowseModel::dateAccepted),
            runtime::field("customerActiveStatus", &AgentCoBrowseModel::customerActiveStatus),
            runtime::field("participants", &AgentCoBrowseModel::participants)
        };
    }

    bool operator==(const AgentCoBrowseModel&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
