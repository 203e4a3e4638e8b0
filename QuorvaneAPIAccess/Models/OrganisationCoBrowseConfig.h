#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// Where the co-browse mirror stands, as two free texts.
struct CoBrowseMirrorPosition {
    std::optional<std::string> vertical;
    std::optional<std::string> horizontal;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("vertical", &CoBrowseMirrorPosition::vertical),
            runtime::field("horizontal", &CoBrowseMirrorPosition::horizontal),
        };
    }
    bool operator==(const CoBrowseMirrorPosition&) const = default;
};

// An organisation's resolved settings for co-browse sessions and their call. The SDK takes its
// call switches and privacy texts from the one inside the SDK view.
struct OrganisationCoBrowseConfig {
    std::optional<std::vector<std::string>> agentClicksSelectors;
    std::optional<bool> agentClicksEnabled;
    std::optional<bool> bypassRequestAndStartImmediately;
    std::optional<bool> chatEnabled;
    std::optional<bool> coBrowseWithAnonymous;
    std::optional<std::string> coBrowseWithAnonymousUrl;
    std::optional<bool> enableAudio;
    std::optional<bool> enableVideo;
    std::optional<bool> startWithMicrophoneOff;
    std::optional<bool> startWithCameraOff;
    std::optional<bool> webRTCScreenShareEnabled;
    std::optional<bool> agentWebRTCScreenShareEnabled;
    std::optional<std::string> privacyPolicyURL;
    std::optional<std::string> privacyPolicyCustomText;
    std::optional<CoBrowseMirrorPosition> mirrorPosition;
    std::optional<bool> showFeedbackPopup;
    std::optional<bool> scrollBarEnabled;
    std::optional<std::string> sdkLanguage;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("agentClicksSelectors", &OrganisationCoBrowseConfig::agentClicksSelectors),
            runtime::field("agentClicksEnabled", &OrganisationCoBrowseConfig::agentClicksEnabled),
            runtime::field("bypassRequestAndStartImmediately", &OrganisationCoBrowseConfig::bypassRequestAndStartImmediately),
            runtime::field("chatEnabled", &OrganisationCoBrowseConfig::chatEnabled),
            runtime::field("coBrowseWithAnonymous", &OrganisationCoBrowseConfig::coBrowseWithAnonymous),
            runtime::field("coBrowseWithAnonymousUrl", &OrganisationCoBrowseConfig::coBrowseWithAnonymousUrl),
            runtime::field("enableAudio", &OrganisationCoBrowseConfig::enableAudio),
            runtime::field("enableVideo", &OrganisationCoBrowseConfig::enableVideo),
            runtime::field("startWithMicrophoneOff", &OrganisationCoBrowseConfig::startWithMicrophoneOff),
            runtime::field("startWithCameraOff", &OrganisationCoBrowseConfig::startWithCameraOff),
            runtime::field("webRTCScreenShareEnabled", &OrganisationCoBrowseConfig::webRTCScreenShareEnabled),
            runtime::field("agentWebRTCScreenShareEnabled", &OrganisationCoBrowseConfig::agentWebRTCScreenShareEnabled),
            runtime::field("privacyPolicyURL", &OrganisationCoBrowseConfig::privacyPolicyURL),
            runtime::field("privacyPolicyCustomText", &OrganisationCoBrowseConfig::privacyPolicyCustomText),
            runtime::field("mirrorPosition", &OrganisationCoBrowseConfig::mirrorPosition),
            runtime::field("showFeedbackPopup", &OrganisationCoBrowseConfig::showFeedbackPopup),
            runtime::field("scrollBarEnabled", &OrganisationCoBrowseConfig::scrollBarEnabled),
            runtime::field("sdkLanguage", &OrganisationCoBrowseConfig::sdkLanguage),
        };
    }
    bool operator==(const OrganisationCoBrowseConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
