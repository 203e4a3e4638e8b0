/*
 * Models one customer with eighteen members, all optional, and exposes them to the runtime's
 * coding through fields() under keys equal to the member names. Call status and meeting status
 * each come as a flag, an integer last-update time and an id. The customer's devices and a map of
 * arbitrary JSON values nest inside. Equality is memberwise across every field.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "QuorvaneAPIAcceptor/Models/CustomerDevice.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One customer as the acceptor service reports it. The four time fields are the
// service's integers, not dates.
struct Customer {
    std::optional<std::string> id;
    std::optional<std::string> externalId;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> organisationId;
    std::optional<std::int64_t> dateCreated;
    std::optional<std::int64_t> dateLastUpdated;
    // Three-state: an empty value is distinct from an engaged false under operator==.
    std::optional<bool> isInCall;
    std::optional<std::int64_t> isInCallLastUpdated;
    std::optional<std::string> isInCallId;
    std::optional<std::string> isInCallWithAgentId;
    std::optional<std::string> env;
    // Vector equality is order-sensitive. Roles {"a","b"} and {"b","a"} make two customers
    // unequal, and an engaged empty vector is not equal to an absent one.
    std::optional<std::vector<std::string>> roles;
    std::optional<std::vector<CustomerDevice>> devices;
    // std::map keeps its keys sorted and unique, so equality ignores the order the keys had in the
    // source JSON. The values are the runtime's AnyJSON and are compared with its ==.
    std::optional<std::map<std::string, QuorvaneRuntime::AnyJSON>> customData;
    std::optional<bool> isInMeeting;
    std::optional<std::int64_t> isInMeetingLastUpdated;
    std::optional<std::string> isInMeetingId;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("id", &Customer::id),
                          QuorvaneRuntime::field("externalId", &Customer::externalId),
                          QuorvaneRuntime::field("name", &Customer::name),
                          QuorvaneRuntime::field("email", &Customer::email),
                          QuorvaneRuntime::field("organisationId", &Customer::organisationId),
                          QuorvaneRuntime::field("dateCreated", &Customer::dateCreated),
                          QuorvaneRuntime::field("dateLastUpdated", &Customer::dateLastUpdated),
                          QuorvaneRuntime::field("isInCall", &Customer::isInCall),
                          QuorvaneRuntime::field("isInCallLastUpdated", &Customer::isInCallLastUpdated),
                          QuorvaneRuntime::field("isInCallId", &Customer::isInCallId),
                          QuorvaneRuntime::field("isInCallWithAgentId", &Customer::isInCallWithAgentId),
                          QuorvaneRuntime::field("env", &Customer::env),
                          QuorvaneRuntime::field("roles", &Customer::roles),
                          QuorvaneRuntime::field("devices", &Customer::devices),
                          QuorvaneRuntime::field("customData", &Customer::customData),
                          QuorvaneRuntime::field("isInMeeting", &Customer::isInMeeting),
                          QuorvaneRuntime::field("isInMeetingLastUpdated", &Customer::isInMeetingLastUpdated),
                          QuorvaneRuntime::field("isInMeetingId", &Customer::isInMeetingId)};
    }

    bool operator==(const Customer&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
