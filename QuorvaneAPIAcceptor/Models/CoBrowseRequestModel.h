/*
 * Holds one co-browse request and lists its eleven members for the runtime's coding through
 * fields(), each under a JSON key spelled exactly like the member. The first six members are plain
 * values; the last five are optionals that can be empty. The defaulted operator== compares all
 * eleven, dates included.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/foundation/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One customer's request for a co-browse, as listed to agents.
struct CoBrowseRequestModel {
    std::string id;
    std::string organisationId;
    std::string customerId;
    QuorvanePlatform::Date dateRequested;
    // Value-initialised to false, so a default-constructed request counts as a non-visitor one.
    bool isVisitor{};
    std::string requestedAtUrl;
    std::optional<std::string> customerName;
    std::optional<std::string> customerEmail;
    std::optional<QuorvanePlatform::Date> dateAccepted;
    std::optional<std::string> agentId;
    std::optional<QuorvanePlatform::Date> dateCancelled;

    // Keys are listed in declaration order. A member left out of this tuple is invisible to any
    // code that walks it, so a new member needs an entry here too.
    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("id", &CoBrowseRequestModel::id),
                          QuorvaneRuntime::field("organisationId", &CoBrowseRequestModel::organisationId),
                          QuorvaneRuntime::field("customerId", &CoBrowseRequestModel::customerId),
                          QuorvaneRuntime::field("dateRequested", &CoBrowseRequestModel::dateRequested),
                          QuorvaneRuntime::field("isVisitor", &CoBrowseRequestModel::isVisitor),
                          QuorvaneRuntime::field("requestedAtUrl", &CoBrowseRequestModel::requestedAtUrl),
                          QuorvaneRuntime::field("customerName", &CoBrowseRequestModel::customerName),
                          QuorvaneRuntime::field("customerEmail", &CoBrowseRequestModel::customerEmail),
                          QuorvaneRuntime::field("dateAccepted", &CoBrowseRequestModel::dateAccepted),
                          QuorvaneRuntime::field("agentId", &CoBrowseRequestModel::agentId),
                          QuorvaneRuntime::field("dateCancelled", &CoBrowseRequestModel::dateCancelled)};
    }

    bool operator==(const CoBrowseRequestModel&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
