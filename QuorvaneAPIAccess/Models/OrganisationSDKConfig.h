/*
 * Models the organisation configuration as the customer-side SDK receives it, using two structs.
 * The first is a one-switch session-replay struct. The outer config gathers display switches,
 * trigger-button placement, the shared co-browse, screen-recording, log, external-data and widget
 * settings, and a flag map. Each fields() binds members to keys of the same spelling, and each
 * defaulted operator== compares memberwise through the nested structs. Three members are plain
 * bools defaulting to false; all the others are optional.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "QuorvaneAPIAccess/Models/Flag.h"
#include "QuorvaneAPIAccess/Models/OrganisationCoBrowseConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationCustomerExternalDataConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationLogConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationScreenRecordingConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationWidgetConfig.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The session-replay switch of the SDK view.
struct OrganisationSDKSessionReplayConfig {
    // This struct differs from the dashboard's session-replay quota: it carries only isEnabled and
    // no counts.
    std::optional<bool> isEnabled;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("isEnabled", &OrganisationSDKSessionReplayConfig::isEnabled),
        };
    }
    bool operator==(const OrganisationSDKSessionReplayConfig&) const = default;
};

// The organisation's configuration as a customer-side SDK receives it. The SDK reads it once at
// start-up and takes only its `coBrowse` settings.
struct OrganisationSDKConfig {
    std::optional<bool> isBlocked;
    // The key here is "theme", whereas Organisation holds the corresponding member under
    // "sdkTheme", so the two structs don't share that key.
    std::optional<std::string> theme;
    std::optional<bool> requestSupportEnabled;
    // A plain bool, whereas requestSupportEnabled beside it is optional, so this one can never be
    // absent.
    bool requestSupportComponentsVisible = false;
    std::optional<bool> triggerButtonEnabled;
    // Placements are free strings, as in Organisation, with no allowed set enforced.
    std::optional<std::string> triggerButtonVerticalPlacement;
    std::optional<std::string> triggerButtonHorizontalPlacement;
    bool isSinglePageApp = false;
    bool meetingsEnabled = false;
    // Code that takes these settings must handle nullopt as well as a present config whose members
    // are all absent.
    std::optional<OrganisationCoBrowseConfig> coBrowse;
    std::optional<OrganisationSDKSessionReplayConfig> sessionReplay;
    std::optional<OrganisationScreenRecordingConfig> screenRecording;
    std::optional<OrganisationLogConfig> log;
    std::optional<OrganisationCustomerExternalDataConfig> customerExternalData;
    std::optional<OrganisationWidgetConfig> widget;
    // Keyed by flag name; the map is ordered, so equality ignores the order in which flags
    // arrived.
    std::optional<std::map<std::string, Flag>> featureFlags;

    // 16 entries in declaration order; entries split over two lines still pair one key with one
    // member.
    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("isBlocked", &OrganisationSDKConfig::isBlocked),
            QuorvaneRuntime::field("theme", &OrganisationSDKConfig::theme),
            QuorvaneRuntime::field("requestSupportEnabled", &OrganisationSDKConfig::requestSupportEnabled),
            QuorvaneRuntime::field("requestSupportComponentsVisible",
                                   &OrganisationSDKConfig::requestSupportComponentsVisible),
            QuorvaneRuntime::field("triggerButtonEnabled", &OrganisationSDKConfig::triggerButtonEnabled),
            QuorvaneRuntime::field("triggerButtonVerticalPlacement",
                                   &OrganisationSDKConfig::triggerButtonVerticalPlacement),
            QuorvaneRuntime::field("triggerButtonHorizontalPlacement",
                                   &OrganisationSDKConfig::triggerButtonHorizontalPlacement),
            QuorvaneRuntime::field("isSinglePageApp", &OrganisationSDKConfig::isSinglePageApp),
            QuorvaneRuntime::field("meetingsEnabled", &OrganisationSDKConfig::meetingsEnabled),
            QuorvaneRuntime::field("coBrowse", &OrganisationSDKConfig::coBrowse),
            QuorvaneRuntime::field("sessionReplay", &OrganisationSDKConfig::sessionReplay),
            QuorvaneRuntime::field("screenRecording", &OrganisationSDKConfig::screenRecording),
            QuorvaneRuntime::field("log", &OrganisationSDKConfig::log),
            QuorvaneRuntime::field("customerExternalData", &OrganisationSDKConfig::customerExternalData),
            QuorvaneRuntime::field("widget", &OrganisationSDKConfig::widget),
            QuorvaneRuntime::field("featureFlags", &OrganisationSDKConfig::featureFlags),
        };
    }
    bool operator==(const OrganisationSDKConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
