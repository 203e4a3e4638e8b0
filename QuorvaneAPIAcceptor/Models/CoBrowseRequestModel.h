#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One customer's request for a co-browse, as listed to agents.
struct CoBrowseRequestModel {
    std::string id;
    std::string organisationId;
    std::string customerId;
    platform::Date dateRequested;
    bool isVisitor{};
    std::string requestedAtUrl;
    std::optional<std::string> customerName;
    std::optional<std::string> customerEmail;
    std::optional<platform::Date> dateAccepted;
    std::optional<std::string> agentId;
    std::optional<platform::Date> dateCancelled;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("id", &CoBrowseRequestModel::id),
            runtime::field("organisationId", &CoBrowseRequestModel::organisationId),
            runtime::field("customerId", &CoBrowseRequestModel::customerId),
            runtime::field("dateRequested", &CoBrowseRequestModel::dateRequested),
            runtime::field("isVisitor", &CoBrowseRequestModel::isVisitor),
            runtime::field("requestedAtUrl", &CoBrowseRequestModel::requestedAtUrl),
            runtime::field("customerName", &CoBrowseRequestModel::customerName),
            runtime::field("customerEmail", &CoBrowseRequestModel::customerEmail),
            runtime::field("dateAccepted", &CoBrowseRequestModel::dateAccepted),
            runtime::field("agentId", &CoBrowseRequestModel::agentId),
            runtime::field("dateCancelled", &CoBrowseRequestModel::dateCancelled)
        };
    }

    bool operator==(const CoBrowseRequestModel&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
