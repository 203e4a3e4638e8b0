#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// A mirror position in a co-browse settings update.
struct UpdateCoBrowseMirrorPosition {
    std::optional<std::string> vertical;
    std::optional<std::string> horizontal;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("vertical", &UpdateCoBrowseMirrorPosition::vertical),
            runtime::field("horizontal", &UpdateCoBrowseMirrorPosition::horizontal),
        };
    }
    bool operator==(const UpdateCoBrowseMirrorPosition&) const = default;
};

// A partial update of the co-browse settings: only present fields are written.
struct UpdateCoBrowseConfig {
    std::optional<bool> agentClicksEnabled;
    std::optional<std::vector<std::string>> agentClicksSelectors;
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
    std::optional<bool> scrollBarEnabled;
    std::optional<bool> showFeedbackPopup;
    std::optional<UpdateCoBrowseMirrorPosition> mirrorPosition;
    std::optional<std::string> sdkLanguage;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("agentClicksEnabled", &UpdateCoBrowseConfig::agentClicksEnabled),
            runtime::field("agentClicksSelectors", &UpdateCoBrowseConfig::agentClicksSelectors),
            runtime::field("bypassRequestAndStartImmediately", &UpdateCoBrowseConfig::bypassRequestAndStartImmediately),
            runtime::field("chatEnabled", &UpdateCoBrowseConfig::chatEnabled),
            runtime::field("coBrowseWithAnonymous", &UpdateCoBrowseConfig::coBrowseWithAnonymous),
            runtime::field("coBrowseWithAnonymousUrl", &UpdateCoBrowseConfig::coBrowseWithAnonymousUrl),
            runtime::field("enableAudio", &UpdateCoBrowseConfig::enableAudio),
            runtime::field("enableVideo", &UpdateCoBrowseConfig::enableVideo),
            runtime::field("startWithMicrophoneOff", &UpdateCoBrowseConfig::startWithMicrophoneOff),
            runtime::field("startWithCameraOff", &UpdateCoBrowseConfig::startWithCameraOff),
            runtime::field("webRTCScreenShareEnabled", &UpdateCoBrowseConfig::webRTCScreenShareEnabled),
            runtime::field("agentWebRTCScreenShareEnabled", &UpdateCoBrowseConfig::agentWebRTCScreenShareEnabled),
            runtime::field("privacyPolicyURL", &UpdateCoBrowseConfig::privacyPolicyURL),
            runtime::field("privacyPolicyCustomText", &UpdateCoBrowseConfig::privacyPolicyCustomText),
            runtime::field("scrollBarEnabled", &UpdateCoBrowseConfig::scrollBarEnabled),
            runtime::field("showFeedbackPopup", &UpdateCoBrowseConfig::showFeedbackPopup),
            runtime::field("mirrorPosition", &UpdateCoBrowseConfig::mirrorPosition),
            runtime::field("sdkLanguage", &UpdateCoBrowseConfig::sdkLanguage),
        };
    }
    bool operator==(const UpdateCoBrowseConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
