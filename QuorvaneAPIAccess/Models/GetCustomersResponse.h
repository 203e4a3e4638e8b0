#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// One row of the agents' customer list; its seven times are dates.
struct CustomerListModel {
    std::string id;
    std::string externalId;
    std::string organisationId;
    std::optional<std::string> email;
    std::optional<std::string> name;
    std::optional<std::string> env;
    std::optional<std::vector<std::string>> roles;
    std::string activeStatus;
    platform::Date replaysDisabledAt;
    platform::Date dateCreated;
    platform::Date dateLastActive;
    platform::Date dateLastUpdated;
    std::string lastDeviceId;
    std::string lastDeviceDomain;
    std::string lastDeviceUserAgent;
    bool isInCall = false;
    std::int64_t sessionReplaysCount = 0;
    std::int64_t coBrowseRecordingsCount = 0;
    std::optional<std::string> isInCallId;
    std::optional<std::string> isInCallWithAgentId;
    std::optional<platform::Date> isInCallLastUpdated;
    std::optional<platform::Date> coBrowseStartedAt;
    std::optional<std::string> coBrowseRequestId;
    std::optional<platform::Date> requestedCoBrowseAt;
    std::optional<std::string> requestedCoBrowseAtUrl;
    std::optional<std::map<std::string, nlohmann::json>> customData;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("id", &CustomerListModel::id),
            runtime::field("externalId", &CustomerListModel::externalId),
            runtime::field("organisationId", &CustomerListModel::organisationId),
            runtime::field("email", &CustomerListModel::email),
            runtime::field("name", &CustomerListModel::name),
            runtime::field("env", &CustomerListModel::env),
            runtime::field("roles", &CustomerListModel::roles),
            runtime::field("activeStatus", &CustomerListModel::activeStatus),
            runtime::field("replaysDisabledAt", &CustomerListModel::replaysDisabledAt),
            runtime::field("dateCreated", &CustomerListModel::dateCreated),
            runtime::field("dateLastActive", &CustomerListModel::dateLastActive),
            runtime::field("dateLastUpdated", &CustomerListModel::dateLastUpdated),
            runtime::field("lastDeviceId", &CustomerListModel::lastDeviceId),
            runtime::field("lastDeviceDomain", &CustomerListModel::lastDeviceDomain),
            runtime::field("lastDeviceUserAgent", &CustomerListModel::lastDeviceUserAgent),
            runtime::field("isInCall", &CustomerListModel::isInCall),
            runtime::field("sessionReplaysCount", &CustomerListModel::sessionReplaysCount),
            runtime::field("coBrowseRecordingsCount", &CustomerListModel::coBrowseRecordingsCount),
            runtime::field("isInCallId", &CustomerListModel::isInCallId),
            runtime::field("isInCallWithAgentId", &CustomerListModel::isInCallWithAgentId),
            runtime::field("isInCallLastUpdated", &CustomerListModel::isInCallLastUpdated),
            runtime::field("coBrowseStartedAt", &CustomerListModel::coBrowseStartedAt),
            runtime::field("coBrowseRequestId", &CustomerListModel::coBrowseRequestId),
            runtime::field("requestedCoBrowseAt", &CustomerListModel::requestedCoBrowseAt),
            runtime::field("requestedCoBrowseAtUrl", &CustomerListModel::requestedCoBrowseAtUrl),
            runtime::field("customData", &CustomerListModel::customData),
        };
    }
    bool operator==(const CustomerListModel&) const = default;
};

// One page of the agents' customer list.
struct GetCustomersResponse {
    std::vector<CustomerListModel> customers;
    std::int64_t total = 0;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("customers", &GetCustomersResponse::customers),
            runtime::field("total", &GetCustomersResponse::total),
        };
    }
    bool operator==(const GetCustomersResponse&) const = default;
};

}  // namespace QuorvaneAPIAccess
