/*
 * Models the access service's stored organisation record as 17 optional members. They cover
 * identity and eTag, lifecycle dates, script and integration flags, raw subscription and meta
 * blocks, co-browse request timings, the support email, a redirect URL and the mobile switch.
 * fields() binds every member to a key of the same spelling. The defaulted operator== compares all
 * of them, including eTag, and compares RawSubscription and RawMeta through their own equality.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "QuorvaneAPIAccess/Models/RawMeta.h"
#include "QuorvaneAPIAccess/Models/RawSubscription.h"
#include "platform/foundation/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The access service's stored organisation document; the reply of the super-admin
// configuration update. Its keys are its own: "hasApiIntegration", "requestsSupportEmail".
struct OrganisationEntity {
    std::optional<std::string> id;
    // Because eTag takes part in operator==, two records with the same content but different eTag
    // strings compare unequal.
    std::optional<std::string> eTag;
    std::optional<std::string> name;
    std::optional<QuorvanePlatform::Date> createdAt;
    std::optional<QuorvanePlatform::Date> updatedAt;
    // dateDeleted is just another optional date; the struct itself doesn't exclude records that
    // carry one.
    std::optional<QuorvanePlatform::Date> dateDeleted;
    std::optional<bool> hasScriptInstalled;
    // hasScriptInstalled and scriptInstalledAt are independent optionals, and neither implies the
    // other at the type level.
    std::optional<QuorvanePlatform::Date> scriptInstalledAt;
    std::optional<bool> hasApiIntegration;
    std::optional<bool> isBlocked;
    std::optional<RawSubscription> subscription;
    std::optional<RawMeta> meta;
    // Both timings are signed 64-bit with no range enforced here, so zero or negative values can
    // be stored.
    std::optional<std::int64_t> coBrowseRequestsTimeoutSeconds;
    std::optional<std::int64_t> coBrowseRequestsIntervalSeconds;
    std::optional<std::string> requestsSupportEmail;
    std::optional<std::string> coBrowseRedirectUrl;
    std::optional<bool> mobileEnabled;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("id", &OrganisationEntity::id),
            QuorvaneRuntime::field("eTag", &OrganisationEntity::eTag),
            QuorvaneRuntime::field("name", &OrganisationEntity::name),
            QuorvaneRuntime::field("createdAt", &OrganisationEntity::createdAt),
            QuorvaneRuntime::field("updatedAt", &OrganisationEntity::updatedAt),
            QuorvaneRuntime::field("dateDeleted", &OrganisationEntity::dateDeleted),
            QuorvaneRuntime::field("hasScriptInstalled", &OrganisationEntity::hasScriptInstalled),
            QuorvaneRuntime::field("scriptInstalledAt", &OrganisationEntity::scriptInstalledAt),
            QuorvaneRuntime::field("hasApiIntegration", &OrganisationEntity::hasApiIntegration),
            QuorvaneRuntime::field("isBlocked", &OrganisationEntity::isBlocked),
            QuorvaneRuntime::field("subscription", &OrganisationEntity::subscription),
            QuorvaneRuntime::field("meta", &OrganisationEntity::meta),
            QuorvaneRuntime::field("coBrowseRequestsTimeoutSeconds",
                                   &OrganisationEntity::coBrowseRequestsTimeoutSeconds),
            QuorvaneRuntime::field("coBrowseRequestsIntervalSeconds",
                                   &OrganisationEntity::coBrowseRequestsIntervalSeconds),
            QuorvaneRuntime::field("requestsSupportEmail", &OrganisationEntity::requestsSupportEmail),
            QuorvaneRuntime::field("coBrowseRedirectUrl", &OrganisationEntity::coBrowseRedirectUrl),
            QuorvaneRuntime::field("mobileEnabled", &OrganisationEntity::mobileEnabled),
        };
    }
    bool operator==(const OrganisationEntity&) const = default;
};

}  // namespace QuorvaneAPIAccess
