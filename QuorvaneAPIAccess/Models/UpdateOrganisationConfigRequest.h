#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "QuorvaneAPIAccess/Models/UpdateCoBrowseConfig.h"
#include "QuorvaneAPIAccess/Models/UpdateOrganisationQuotasConfig.h"
#include "QuorvaneAPIAccess/Models/UpdateScreenRecordingConfig.h"
#include "QuorvaneAPIAccess/Models/UpdateWidgetConfig.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The body of the super-admin organisation configuration update: only present fields are
// written.
struct UpdateOrganisationConfigRequest {
    std::optional<std::string> sdkTheme;
    std::optional<bool> requestSupportComponentsVisible;
    std::optional<bool> requestSupportEnabled;
    std::optional<bool> triggerButtonEnabled;
    std::optional<bool> isSinglePageApp;
    std::optional<UpdateCoBrowseConfig> coBrowse;
    std::optional<UpdateWidgetConfig> widget;
    std::optional<UpdateScreenRecordingConfig> screenRecording;
    std::optional<UpdateOrganisationQuotasConfig> quotas;
    std::optional<bool> enableCobrowseRecordings;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("sdkTheme", &UpdateOrganisationConfigRequest::sdkTheme),
            runtime::field("requestSupportComponentsVisible", &UpdateOrganisationConfigRequest::requestSupportComponentsVisible),
            runtime::field("requestSupportEnabled", &UpdateOrganisationConfigRequest::requestSupportEnabled),
            runtime::field("triggerButtonEnabled", &UpdateOrganisationConfigRequest::triggerButtonEnabled),
            runtime::field("isSinglePageApp", &UpdateOrganisationConfigRequest::isSinglePageApp),
            runtime::field("coBrowse", &UpdateOrganisationConfigRequest::coBrowse),
            runtime::field("widget", &UpdateOrganisationConfigRequest::widget),
            runtime::field("screenRecording", &UpdateOrganisationConfigRequest::screenRecording),
            runtime::field("quotas", &UpdateOrganisationConfigRequest::quotas),
            runtime::field("enableCobrowseRecordings", &UpdateOrganisationConfigRequest::enableCobrowseRecordings),
        };
    }
    bool operator==(const UpdateOrganisationConfigRequest&) const = default;
};

}  // namespace QuorvaneAPIAccess
