/*
 * Describes the customer list reply as two structs: a page holds a vector of customer rows plus a
 * total, and each row carries identity, device, call and co-browse members. Each struct's static
 * fields() ties every member to a JSON key through QuorvaneRuntime::field, and here each key is
 * spelt exactly as its member. The defaulted operator== compares members in declaration order, so
 * equality covers every member of a row and every row of a page.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/foundation/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// One row of the agents' customer list; its seven times are dates.
struct CustomerListModel {
    // Unlike the optional members below, id, externalId and organisationId have no absent state,
    // so a row always holds some string for each.
    std::string id;
    std::string externalId;
    std::string organisationId;
    // Being optional, email, name and env let a row tell a missing value apart from any string
    // value.
    std::optional<std::string> email;
    std::optional<std::string> name;
    std::optional<std::string> env;
    // An optional vector has two separate empty states: nullopt and an empty list compare unequal
    // under operator==.
    std::optional<std::vector<std::string>> roles;
    std::string activeStatus;
    // These four dates are required members, unlike the three call and co-browse dates further
    // down, which are optional.
    QuorvanePlatform::Date replaysDisabledAt;
    QuorvanePlatform::Date dateCreated;
    QuorvanePlatform::Date dateLastActive;
    QuorvanePlatform::Date dateLastUpdated;
    std::string lastDeviceId;
    std::string lastDeviceDomain;
    std::string lastDeviceUserAgent;
    // A default-built row holds false and zero counts; both counts are signed 64-bit.
    bool isInCall = false;
    std::int64_t sessionReplaysCount = 0;
    std::int64_t coBrowseRecordingsCount = 0;
    // The call and co-browse details below are each optional on their own, and nothing in the
    // struct ties their presence to isInCall being true.
    std::optional<std::string> isInCallId;
    std::optional<std::string> isInCallWithAgentId;
    std::optional<QuorvanePlatform::Date> isInCallLastUpdated;
    std::optional<QuorvanePlatform::Date> coBrowseStartedAt;
    std::optional<std::string> coBrowseRequestId;
    std::optional<QuorvanePlatform::Date> requestedCoBrowseAt;
    std::optional<std::string> requestedCoBrowseAtUrl;
    // Holds arbitrary JSON values per key; std::map orders its keys, so two rows with the same
    // entries compare equal whatever order the keys arrived in.
    std::optional<std::map<std::string, nlohmann::json>> customData;

    // Lists all 26 members once each, in declaration order; a new member needs its own entry here
    // as well, or the key list won't name it.
    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("id", &CustomerListModel::id),
            QuorvaneRuntime::field("externalId", &CustomerListModel::externalId),
            QuorvaneRuntime::field("organisationId", &CustomerListModel::organisationId),
            QuorvaneRuntime::field("email", &CustomerListModel::email),
            QuorvaneRuntime::field("name", &CustomerListModel::name),
            QuorvaneRuntime::field("env", &CustomerListModel::env),
            QuorvaneRuntime::field("roles", &CustomerListModel::roles),
            QuorvaneRuntime::field("activeStatus", &CustomerListModel::activeStatus),
            QuorvaneRuntime::field("replaysDisabledAt", &CustomerListModel::replaysDisabledAt),
            QuorvaneRuntime::field("dateCreated", &CustomerListModel::dateCreated),
            QuorvaneRuntime::field("dateLastActive", &CustomerListModel::dateLastActive),
            QuorvaneRuntime::field("dateLastUpdated", &CustomerListModel::dateLastUpdated),
            QuorvaneRuntime::field("lastDeviceId", &CustomerListModel::lastDeviceId),
            QuorvaneRuntime::field("lastDeviceDomain", &CustomerListModel::lastDeviceDomain),
            QuorvaneRuntime::field("lastDeviceUserAgent", &CustomerListModel::lastDeviceUserAgent),
            QuorvaneRuntime::field("isInCall", &CustomerListModel::isInCall),
            QuorvaneRuntime::field("sessionReplaysCount", &CustomerListModel::sessionReplaysCount),
            QuorvaneRuntime::field("coBrowseRecordingsCount", &CustomerListModel::coBrowseRecordingsCount),
            QuorvaneRuntime::field("isInCallId", &CustomerListModel::isInCallId),
            QuorvaneRuntime::field("isInCallWithAgentId", &CustomerListModel::isInCallWithAgentId),
            QuorvaneRuntime::field("isInCallLastUpdated", &CustomerListModel::isInCallLastUpdated),
            QuorvaneRuntime::field("coBrowseStartedAt", &CustomerListModel::coBrowseStartedAt),
            QuorvaneRuntime::field("coBrowseRequestId", &CustomerListModel::coBrowseRequestId),
            QuorvaneRuntime::field("requestedCoBrowseAt", &CustomerListModel::requestedCoBrowseAt),
            QuorvaneRuntime::field("requestedCoBrowseAtUrl", &CustomerListModel::requestedCoBrowseAtUrl),
            QuorvaneRuntime::field("customData", &CustomerListModel::customData),
        };
    }
    // Needs == on Date and nlohmann::json; comparison stops at the first member that differs.
    bool operator==(const CustomerListModel&) const = default;
};

// One page of the agents' customer list.
struct GetCustomersResponse {
    // total is stored apart from customers, and nothing here ties it to customers.size().
    std::vector<CustomerListModel> customers;
    std::int64_t total = 0;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("customers", &GetCustomersResponse::customers),
            QuorvaneRuntime::field("total", &GetCustomersResponse::total),
        };
    }
    bool operator==(const GetCustomersResponse&) const = default;
};

}  // namespace QuorvaneAPIAccess
