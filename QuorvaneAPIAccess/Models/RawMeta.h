/*
 * Models an organisation's stored settings document as one flat struct whose scalar members sit
 * beside optional sub-documents defined in the included Raw*Config headers: co-browse, session
 * replay, screen recording, logs, customer external data, widget and onboarding. fields() lists
 * all seventeen members with JSON keys equal to their names. The defaulted operator== recurses
 * into each sub-document's own operator==, so two metas are equal only when every nested member
 * matches. Every member is optional, so a default-built RawMeta has all of them absent.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "QuorvaneAPIAccess/Models/RawCoBrowseConfig.h"
#include "QuorvaneAPIAccess/Models/RawCustomerExternalDataConfig.h"
#include "QuorvaneAPIAccess/Models/RawGettingStartedPageConfig.h"
#include "QuorvaneAPIAccess/Models/RawLogConfig.h"
#include "QuorvaneAPIAccess/Models/RawScreenRecordingConfig.h"
#include "QuorvaneAPIAccess/Models/RawSessionReplayConfig.h"
#include "QuorvaneAPIAccess/Models/RawWidgetConfig.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The stored settings document of an organisation (`meta` of the organisation document).
struct RawMeta {
    std::optional<bool> useExperimentalFilters;
    std::optional<std::string> sdkTheme;
    std::optional<bool> requestSupportEnabled;
    std::optional<bool> requestSupportComponentsVisible;
    std::optional<bool> triggerButtonEnabled;
    // The trigger-button placement is two free strings, unlike the co-browse mirror, which groups
    // its position into RawMirrorPosition.
    std::optional<std::string> triggerButtonVerticalPlacement;
    std::optional<std::string> triggerButtonHorizontalPlacement;
    std::optional<bool> isSinglePageApp;
    // The key names differ from their types' names; for example, callConfig holds a
    // RawCoBrowseConfig and replaysConfig holds a RawSessionReplayConfig. The key strings must
    // stay as stored, whatever the types are called.
    std::optional<RawCoBrowseConfig> callConfig;
    std::optional<RawSessionReplayConfig> replaysConfig;
    std::optional<RawScreenRecordingConfig> screenRecordingConfig;
    std::optional<RawLogConfig> logsConfig;
    std::optional<RawCustomerExternalDataConfig> customerExternalDataConfig;
    std::optional<RawWidgetConfig> widgetConfig;
    std::optional<RawGettingStartedPageConfig> gettingStartedPageConfig;
    // The whitelist is held as an ordered vector, so duplicates are kept and order matters to
    // operator==.
    std::optional<std::vector<std::string>> domainWhitelist;
    std::optional<bool> meetingsEnabled;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("useExperimentalFilters", &RawMeta::useExperimentalFilters),
            QuorvaneRuntime::field("sdkTheme", &RawMeta::sdkTheme),
            QuorvaneRuntime::field("requestSupportEnabled", &RawMeta::requestSupportEnabled),
            QuorvaneRuntime::field("requestSupportComponentsVisible", &RawMeta::requestSupportComponentsVisible),
            QuorvaneRuntime::field("triggerButtonEnabled", &RawMeta::triggerButtonEnabled),
            QuorvaneRuntime::field("triggerButtonVerticalPlacement", &RawMeta::triggerButtonVerticalPlacement),
            QuorvaneRuntime::field("triggerButtonHorizontalPlacement", &RawMeta::triggerButtonHorizontalPlacement),
            QuorvaneRuntime::field("isSinglePageApp", &RawMeta::isSinglePageApp),
            QuorvaneRuntime::field("callConfig", &RawMeta::callConfig),
            QuorvaneRuntime::field("replaysConfig", &RawMeta::replaysConfig),
            QuorvaneRuntime::field("screenRecordingConfig", &RawMeta::screenRecordingConfig),
            QuorvaneRuntime::field("logsConfig", &RawMeta::logsConfig),
            QuorvaneRuntime::field("customerExternalDataConfig", &RawMeta::customerExternalDataConfig),
            QuorvaneRuntime::field("widgetConfig", &RawMeta::widgetConfig),
            QuorvaneRuntime::field("gettingStartedPageConfig", &RawMeta::gettingStartedPageConfig),
            QuorvaneRuntime::field("domainWhitelist", &RawMeta::domainWhitelist),
            QuorvaneRuntime::field("meetingsEnabled", &RawMeta::meetingsEnabled),
        };
    }
    bool operator==(const RawMeta&) const = default;
};

}  // namespace QuorvaneAPIAccess
