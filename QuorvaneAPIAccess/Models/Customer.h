/*
 * Describes a customer record decoded from the service's JSON, in which every member is optional.
 * fields() maps each JSON key to its member in declaration order. operator== compares every
 * member, including the nested device list and the free-form customData map. The call state and
 * the meeting state each come as a flag with its own update time and identifier.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "QuorvaneAPIAccess/Models/CustomerDevice.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// A customer as the access service reports it. Its four times are integers whose unit the
// service owns. The acceptor client keeps a record of its own.
struct Customer {
    std::optional<std::string> id;
    std::optional<std::string> externalId;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> organisationId;
    std::optional<std::int64_t> dateCreated;
    std::optional<std::int64_t> dateLastUpdated;
    // The in-call flag sits with its update time, call identifier and agent identifier. The
    // meeting group below follows the same pattern but has no agent member.
    std::optional<bool> isInCall;
    std::optional<std::int64_t> isInCallLastUpdated;
    std::optional<std::string> isInCallId;
    std::optional<std::string> isInCallWithAgentId;
    std::optional<std::string> env;
    std::optional<std::vector<std::string>> roles;
    std::optional<std::vector<CustomerDevice>> devices;
    // customData holds arbitrary JSON values under string keys, so this model does not check its
    // contents against any type.
    std::optional<std::map<std::string, nlohmann::json>> customData;
    std::optional<bool> isInMeeting;
    std::optional<std::int64_t> isInMeetingLastUpdated;
    std::optional<std::string> isInMeetingId;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("id", &Customer::id),
            runtime::field("externalId", &Customer::externalId),
            runtime::field("name", &Customer::name),
            runtime::field("email", &Customer::email),
            runtime::field("organisationId", &Customer::organisationId),
            runtime::field("dateCreated", &Customer::dateCreated),
            runtime::field("dateLastUpdated", &Customer::dateLastUpdated),
            runtime::field("isInCall", &Customer::isInCall),
            runtime::field("isInCallLastUpdated", &Customer::isInCallLastUpdated),
            runtime::field("isInCallId", &Customer::isInCallId),
            runtime::field("isInCallWithAgentId", &Customer::isInCallWithAgentId),
            runtime::field("env", &Customer::env),
            runtime::field("roles", &Customer::roles),
            runtime::field("devices", &Customer::devices),
            runtime::field("customData", &Customer::customData),
            runtime::field("isInMeeting", &Customer::isInMeeting),
            runtime::field("isInMeetingLastUpdated", &Customer::isInMeetingLastUpdated),
            runtime::field("isInMeetingId", &Customer::isInMeetingId),
        };
    }
    // Defaulted equality compares the members in declaration order. An absent optional differs
    // from any present value, even an empty string or a false flag.
    bool operator==(const Customer&) const = default;
};

}  // namespace QuorvaneAPIAccess
