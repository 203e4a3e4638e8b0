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
#include "platform/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// One organisation as the access service resolves it; the reply of organisation creation.
// Its keys are its own: "hasAPIIntegration", "requestSupportEmail", "coBrowse" and so on, not the
// stored document's.
struct Organisation {
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<platform::Date> createdAt;
    std::optional<platform::Date> updatedAt;
    std::optional<bool> isBlocked;
    std::optional<bool> hasScriptInstalled;
    std::optional<bool> hasAPIIntegration;
    std::optional<bool> useExperimentalFilters;
    std::optional<std::string> sdkTheme;
    std::optional<bool> requestSupportEnabled;
    std::optional<bool> requestSupportComponentsVisible;
    std::optional<bool> triggerButtonEnabled;
    std::optional<std::string> triggerButtonVerticalPlacement;
    std::optional<std::string> triggerButtonHorizontalPlacement;
    std::optional<bool> isSinglePageApp;
    std::optional<OrganisationSubscriptionConfig> subscription;
    std::optional<OrganisationCoBrowseConfig> coBrowse;
    std::optional<OrganisationScreenRecordingConfig> screenRecording;
    std::optional<OrganisationLogConfig> log;
    std::optional<OrganisationCustomerExternalDataConfig> customerExternalData;
    std::optional<OrganisationWidgetConfig> widget;
    std::optional<OrganisationGettingStartedConfig> gettingStarted;
    std::optional<std::vector<std::string>> domainWhitelist;
    std::optional<std::string> requestSupportEmail;
    std::optional<std::string> coBrowseRedirectUrl;
    std::optional<bool> meetingsEnabled;
    std::optional<bool> mobileEnabled;
    std::optional<bool> needsCoBrowseWindow;
    std::optional<bool> needsCoBrowseWindowLobby;
    std::optional<bool> sessionReplaysEnabled;
    std::optional<bool> sessionReplaysEnabledAndInLimits;
    std::optional<bool> coBrowseRecordingsEnabled;
    std::optional<bool> anonymousCoBrowseEnabled;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("id", &Organisation::id),
            runtime::field("name", &Organisation::name),
            runtime::field("createdAt", &Organisation::createdAt),
            runtime::field("updatedAt", &Organisation::updatedAt),
            runtime::field("isBlocked", &Organisation::isBlocked),
            runtime::field("hasScriptInstalled", &Organisation::hasScriptInstalled),
            runtime::field("hasAPIIntegration", &Organisation::hasAPIIntegration),
            runtime::field("useExperimentalFilters", &Organisation::useExperimentalFilters),
            runtime::field("sdkTheme", &Organisation::sdkTheme),
            runtime::field("requestSupportEnabled", &Organisation::requestSupportEnabled),
            runtime::field("requestSupportComponentsVisible", &Organisation::requestSupportComponentsVisible),
            runtime::field("triggerButtonEnabled", &Organisation::triggerButtonEnabled),
            runtime::field("triggerButtonVerticalPlacement", &Organisation::triggerButtonVerticalPlacement),
            runtime::field("triggerButtonHorizontalPlacement", &Organisation::triggerButtonHorizontalPlacement),
            runtime::field("isSinglePageApp", &Organisation::isSinglePageApp),
            runtime::field("subscription", &Organisation::subscription),
            runtime::field("coBrowse", &Organisation::coBrowse),
            runtime::field("screenRecording", &Organisation::screenRecording),
            runtime::field("log", &Organisation::log),
            runtime::field("customerExternalData", &Organisation::customerExternalData),
            runtime::field("widget", &Organisation::widget),
            runtime::field("gettingStarted", &Organisation::gettingStarted),
            runtime::field("domainWhitelist", &Organisation::domainWhitelist),
            runtime::field("requestSupportEmail", &Organisation::requestSupportEmail),
            runtime::field("coBrowseRedirectUrl", &Organisation::coBrowseRedirectUrl),
            runtime::field("meetingsEnabled", &Organisation::meetingsEnabled),
            runtime::field("mobileEnabled", &Organisation::mobileEnabled),
            runtime::field("needsCoBrowseWindow", &Organisation::needsCoBrowseWindow),
            runtime::field("needsCoBrowseWindowLobby", &Organisation::needsCoBrowseWindowLobby),
            runtime::field("sessionReplaysEnabled", &Organisation::sessionReplaysEnabled),
            runtime::field("sessionReplaysEnabledAndInLimits", &Organisation::sessionReplaysEnabledAndInLimits),
            runtime::field("coBrowseRecordingsEnabled", &Organisation::coBrowseRecordingsEnabled),
            runtime::field("anonymousCoBrowseEnabled", &Organisation::anonymousCoBrowseEnabled),
        };
    }
    bool operator==(const Organisation&) const = default;
};

}  // namespace QuorvaneAPIAccess
