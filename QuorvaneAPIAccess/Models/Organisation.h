/*
 * Models an organisation as the access service resolves it: 33 optional members, ranging from
 * top-level flags and texts to seven nested config structs taken from the included headers.
 * fields() binds each member to a key of the same spelling, so the wire names follow the member
 * names. A default-built Organisation is therefore all nullopt. The defaulted operator== compares
 * member by member and relies on each nested config's own equality.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "QuorvaneAPIAccess/Models/OrganisationCoBrowseConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationCustomerExternalDataConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationGettingStartedConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationLogConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationScreenRecordingConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationSubscriptionConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationWidgetConfig.h"
#include "platform/foundation/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// One organisation as the access service resolves it; the reply of organisation creation.
// Its keys are its own: "hasAPIIntegration", "requestSupportEmail", "coBrowse" and so on, not the
// stored document's.
struct Organisation {
    // Even id and name are optional, so readers must check has_value before use.
    std::optional<std::string> id;
    std::optional<std::string> name;
    // Both dates are optional here, unlike the required dates of a customer row.
    std::optional<QuorvanePlatform::Date> createdAt;
    std::optional<QuorvanePlatform::Date> updatedAt;
    std::optional<bool> isBlocked;
    std::optional<bool> hasScriptInstalled;
    std::optional<bool> hasAPIIntegration;
    std::optional<bool> useExperimentalFilters;
    std::optional<std::string> sdkTheme;
    std::optional<bool> requestSupportEnabled;
    std::optional<bool> requestSupportComponentsVisible;
    std::optional<bool> triggerButtonEnabled;
    // Placements are free strings; the type enforces no set of allowed values.
    std::optional<std::string> triggerButtonVerticalPlacement;
    std::optional<std::string> triggerButtonHorizontalPlacement;
    std::optional<bool> isSinglePageApp;
    // Each nested config is optional as a whole. A present coBrowse can still hold nothing, since
    // every OrganisationCoBrowseConfig member is optional too.
    std::optional<OrganisationSubscriptionConfig> subscription;
    std::optional<OrganisationCoBrowseConfig> coBrowse;
    std::optional<OrganisationScreenRecordingConfig> screenRecording;
    std::optional<OrganisationLogConfig> log;
    std::optional<OrganisationCustomerExternalDataConfig> customerExternalData;
    std::optional<OrganisationWidgetConfig> widget;
    std::optional<OrganisationGettingStartedConfig> gettingStarted;
    // As a vector it keeps order and duplicates; nullopt differs from an empty list.
    std::optional<std::vector<std::string>> domainWhitelist;
    std::optional<std::string> requestSupportEmail;
    std::optional<std::string> coBrowseRedirectUrl;
    std::optional<bool> meetingsEnabled;
    std::optional<bool> mobileEnabled;
    std::optional<bool> needsCoBrowseWindow;
    std::optional<bool> needsCoBrowseWindowLobby;
    // The two session-replay switches are independent optionals; nothing here forces the second to
    // imply the first.
    std::optional<bool> sessionReplaysEnabled;
    std::optional<bool> sessionReplaysEnabledAndInLimits;
    std::optional<bool> coBrowseRecordingsEnabled;
    std::optional<bool> anonymousCoBrowseEnabled;

    // 33 entries, one per member, in declaration order; a new member needs an entry here too.
    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("id", &Organisation::id),
            QuorvaneRuntime::field("name", &Organisation::name),
            QuorvaneRuntime::field("createdAt", &Organisation::createdAt),
            QuorvaneRuntime::field("updatedAt", &Organisation::updatedAt),
            QuorvaneRuntime::field("isBlocked", &Organisation::isBlocked),
            QuorvaneRuntime::field("hasScriptInstalled", &Organisation::hasScriptInstalled),
            QuorvaneRuntime::field("hasAPIIntegration", &Organisation::hasAPIIntegration),
            QuorvaneRuntime::field("useExperimentalFilters", &Organisation::useExperimentalFilters),
            QuorvaneRuntime::field("sdkTheme", &Organisation::sdkTheme),
            QuorvaneRuntime::field("requestSupportEnabled", &Organisation::requestSupportEnabled),
            QuorvaneRuntime::field("requestSupportComponentsVisible", &Organisation::requestSupportComponentsVisible),
            QuorvaneRuntime::field("triggerButtonEnabled", &Organisation::triggerButtonEnabled),
            QuorvaneRuntime::field("triggerButtonVerticalPlacement", &Organisation::triggerButtonVerticalPlacement),
            QuorvaneRuntime::field("triggerButtonHorizontalPlacement", &Organisation::triggerButtonHorizontalPlacement),
            QuorvaneRuntime::field("isSinglePageApp", &Organisation::isSinglePageApp),
            QuorvaneRuntime::field("subscription", &Organisation::subscription),
            QuorvaneRuntime::field("coBrowse", &Organisation::coBrowse),
            QuorvaneRuntime::field("screenRecording", &Organisation::screenRecording),
            QuorvaneRuntime::field("log", &Organisation::log),
            QuorvaneRuntime::field("customerExternalData", &Organisation::customerExternalData),
            QuorvaneRuntime::field("widget", &Organisation::widget),
            QuorvaneRuntime::field("gettingStarted", &Organisation::gettingStarted),
            QuorvaneRuntime::field("domainWhitelist", &Organisation::domainWhitelist),
            QuorvaneRuntime::field("requestSupportEmail", &Organisation::requestSupportEmail),
            QuorvaneRuntime::field("coBrowseRedirectUrl", &Organisation::coBrowseRedirectUrl),
            QuorvaneRuntime::field("meetingsEnabled", &Organisation::meetingsEnabled),
            QuorvaneRuntime::field("mobileEnabled", &Organisation::mobileEnabled),
            QuorvaneRuntime::field("needsCoBrowseWindow", &Organisation::needsCoBrowseWindow),
            QuorvaneRuntime::field("needsCoBrowseWindowLobby", &Organisation::needsCoBrowseWindowLobby),
            QuorvaneRuntime::field("sessionReplaysEnabled", &Organisation::sessionReplaysEnabled),
            QuorvaneRuntime::field("sessionReplaysEnabledAndInLimits", &Organisation::sessionReplaysEnabledAndInLimits),
            QuorvaneRuntime::field("coBrowseRecordingsEnabled", &Organisation::coBrowseRecordingsEnabled),
            QuorvaneRuntime::field("anonymousCoBrowseEnabled", &Organisation::anonymousCoBrowseEnabled),
        };
    }
    bool operator==(const Organisation&) const = default;
};

}  // namespace QuorvaneAPIAccess
