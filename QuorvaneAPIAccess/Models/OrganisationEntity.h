#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "QuorvaneAPIAccess/Models/RawMeta.h"
#include "QuorvaneAPIAccess/Models/RawSubscription.h"
#include "platform/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The access service's stored organisation document; the reply of the super-admin
// configuration update. Its keys are its own: "hasApiIntegration", "requestsSupportEmail".
struct OrganisationEntity {
    std::optional<std::string> id;
    std::optional<std::string> eTag;
    std::optional<std::string> name;
    std::optional<platform::Date> createdAt;
    std::optional<platform::Date> updatedAt;
    std::optional<platform::Date> dateDeleted;
    std::optional<bool> hasScriptInstalled;
    std::optional<platform::Date> scriptInstalledAt;
    std::optional<bool> hasApiIntegration;
    std::optional<bool> isBlocked;
    std::optional<RawSubscription> subscription;
    std::optional<RawMeta> meta;
    std::optional<std::int64_t> coBrowseRequestsTimeoutSeconds;
    std::optional<std::int64_t> coBrowseRequestsIntervalSeconds;
    std::optional<std::string> requestsSupportEmail;
    std::optional<std::string> coBrowseRedirectUrl;
    std::optional<bool> mobileEnabled;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("id", &OrganisationEntity::id),
            runtime::field("eTag", &OrganisationEntity::eTag),
            runtime::field("name", &OrganisationEntity::name),
            runtime::field("createdAt", &OrganisationEntity::createdAt),
            runtime::field("updatedAt", &OrganisationEntity::updatedAt),
            runtime::field("dateDeleted", &OrganisationEntity::dateDeleted),
            runtime::field("hasScriptInstalled", &OrganisationEntity::hasScriptInstalled),
            runtime::field("scriptInstalledAt", &OrganisationEntity::scriptInstalledAt),
            runtime::field("hasApiIntegration", &OrganisationEntity::hasApiIntegration),
            runtime::field("isBlocked", &OrganisationEntity::isBlocked),
            runtime::field("subscription", &OrganisationEntity::subscription),
            runtime::field("meta", &OrganisationEntity::meta),
            runtime::field("coBrowseRequestsTimeoutSeconds", &OrganisationEntity::coBrowseRequestsTimeoutSeconds),
            runtime::field("coBrowseRequestsIntervalSeconds", &OrganisationEntity::coBrowseRequestsIntervalSeconds),
            runtime::field("requestsSupportEmail", &OrganisationEntity::requestsSupportEmail),
            runtime::field("coBrowseRedirectUrl", &OrganisationEntity::coBrowseRedirectUrl),
            runtime::field("mobileEnabled", &OrganisationEntity::mobileEnabled),
        };
    }
    bool operator==(const OrganisationEntity&) const = default;
};

}  // namespace QuorvaneAPIAccess
