/*
 * Holds one agent record in which every member is optional, so an absent value is representable
 * for each key. fields() pairs each JSON key with its member, in declaration order, for the coding
 * runtime. The key strings equal the member names, so renaming a member must keep its key string
 * unchanged.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/foundation/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// One agent as the service lists it; the agents reply is a JSON list of these.
struct AgentEntity {
    std::optional<std::string> id;
    std::optional<std::string> eTag;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> organisationId;
    // dateDeleted uses the platform Date type, unlike the integer times in Customer.
    std::optional<QuorvanePlatform::Date> dateDeleted;
    std::optional<std::vector<std::string>> roles;
    std::optional<std::string> profilePictureURL;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("id", &AgentEntity::id),
            QuorvaneRuntime::field("eTag", &AgentEntity::eTag),
            QuorvaneRuntime::field("name", &AgentEntity::name),
            QuorvaneRuntime::field("email", &AgentEntity::email),
            QuorvaneRuntime::field("organisationId", &AgentEntity::organisationId),
            QuorvaneRuntime::field("dateDeleted", &AgentEntity::dateDeleted),
            QuorvaneRuntime::field("roles", &AgentEntity::roles),
            QuorvaneRuntime::field("profilePictureURL", &AgentEntity::profilePictureURL),
        };
    }
    bool operator==(const AgentEntity&) const = default;
};

}  // namespace QuorvaneAPIAccess
