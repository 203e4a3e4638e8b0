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
    std::optional<std::string> triggerButtonVerticalPlacement;
    std::optional<std::string> triggerButtonHorizontalPlacement;
    std::optional<bool> isSinglePageApp;
    std::optional<RawCoBrowseConfig> callConfig;
    std::optional<RawSessionReplayConfig> replaysConfig;
    std::optional<RawScreenRecordingConfig> screenRecordingConfig;
    std::optional<RawLogConfig> logsConfig;
    std::optional<RawCustomerExternalDataConfig> customerExternalDataConfig;
    std::optional<RawWidgetConfig> widgetConfig;
    std::optional<RawGettingStartedPageConfig> gettingStartedPageConfig;
    std::optional<std::vector<std::string>> domainWhitelist;
    std::optional<bool> meetingsEnabled;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("useExperimentalFilters", &RawMeta::useExperimentalFilters),
            runtime::field("sdkTheme", &RawMeta::sdkTheme),
            runtime::field("requestSupportEnabled", &RawMeta::requestSupportEnabled),
            runtime::field("requestSupportComponentsVisible", &RawMeta::requestSupportComponentsVisible),
            runtime::field("triggerButtonEnabled", &RawMeta::triggerButtonEnabled),
            runtime::field("triggerButtonVerticalPlacement", &RawMeta::triggerButtonVerticalPlacement),
            runtime::field("triggerButtonHorizontalPlacement", &RawMeta::triggerButtonHorizontalPlacement),
            runtime::field("isSinglePageApp", &RawMeta::isSinglePageApp),
            runtime::field("callConfig", &RawMeta::callConfig),
            runtime::field("replaysConfig", &RawMeta::replaysConfig),
            runtime::field("screenRecordingConfig", &RawMeta::screenRecordingConfig),
            runtime::field("logsConfig", &RawMeta::logsConfig),
            runtime::field("customerExternalDataConfig", &RawMeta::customerExternalDataConfig),
            runtime::field("widgetConfig", &RawMeta::widgetConfig),
            runtime::field("gettingStartedPageConfig", &RawMeta::gettingStartedPageConfig),
            runtime::field("domainWhitelist", &RawMeta::domainWhitelist),
            runtime::field("meetingsEnabled", &RawMeta::meetingsEnabled),
        };
    }
    bool operator==(const RawMeta&) const = default;
};

}  // namespace QuorvaneAPIAccess
