/*
 * Holds the top-level body of an organisation configuration update: a few optional switches and
 * text, plus optional nested partial updates for co-browse, widget, screen recording and quotas,
 * each defined in its own header. The defaulted equality recurses into each nested struct's own
 * operator==.
 */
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
    // Each nested section is itself optional. Absent means the section is left out, and a present
    // but empty section is a different value from an absent one.
    std::optional<UpdateCoBrowseConfig> coBrowse;
    std::optional<UpdateWidgetConfig> widget;
    std::optional<UpdateScreenRecordingConfig> screenRecording;
    std::optional<UpdateOrganisationQuotasConfig> quotas;
    std::optional<bool> enableCobrowseRecordings;

    // Ten entries, one per member. The keys of the nested sections' inner members are listed in
    // those types' own fields(), not here.
    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("sdkTheme", &UpdateOrganisationConfigRequest::sdkTheme),
            QuorvaneRuntime::field("requestSupportComponentsVisible",
                                   &UpdateOrganisationConfigRequest::requestSupportComponentsVisible),
            QuorvaneRuntime::field("requestSupportEnabled", &UpdateOrganisationConfigRequest::requestSupportEnabled),
            QuorvaneRuntime::field("triggerButtonEnabled", &UpdateOrganisationConfigRequest::triggerButtonEnabled),
            QuorvaneRuntime::field("isSinglePageApp", &UpdateOrganisationConfigRequest::isSinglePageApp),
            QuorvaneRuntime::field("coBrowse", &UpdateOrganisationConfigRequest::coBrowse),
            QuorvaneRuntime::field("widget", &UpdateOrganisationConfigRequest::widget),
            QuorvaneRuntime::field("screenRecording", &UpdateOrganisationConfigRequest::screenRecording),
            QuorvaneRuntime::field("quotas", &UpdateOrganisationConfigRequest::quotas),
            QuorvaneRuntime::field("enableCobrowseRecordings",
                                   &UpdateOrganisationConfigRequest::enableCobrowseRecordings),
        };
    }
    bool operator==(const UpdateOrganisationConfigRequest&) const = default;
};

}  // namespace QuorvaneAPIAccess
