#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// One agent as the service lists it; the agents reply is a JSON list of these.
struct AgentEntity {
    std::optional<std::string> id;
    std::optional<std::string> eTag;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> organisationId;
    std::optional<platform::Date> dateDeleted;
    std::optional<std::vector<std::string>> roles;
    std::optional<std::string> profilePictureURL;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("id", &AgentEntity::id),
            runtime::field("eTag", &AgentEntity::eTag),
            runtime::field("name", &AgentEntity::name),
            runtime::field("email", &AgentEntity::email),
            runtime::field("organisationId", &AgentEntity::organisationId),
            runtime::field("dateDeleted", &AgentEntity::dateDeleted),
            runtime::field("roles", &AgentEntity::roles),
            runtime::field("profilePictureURL", &AgentEntity::profilePictureURL),
        };
    }
    bool operator==(const AgentEntity&) const = default;
};

}  // namespace QuorvaneAPIAccess
