#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The stored co-browse mirror position.
struct RawMirrorPosition {
    std::optional<std::string> vertical;
    std::optional<std::string> horizontal;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("vertical", &RawMirrorPosition::vertical),
            runtime::field("horizontal", &RawMirrorPosition::horizontal),
        };
    }
    bool operator==(const RawMirrorPosition&) const = default;
};

// The stored co-browse settings (`callConfig` of the meta document), in the stored order.
struct RawCoBrowseConfig {
    std::optional<bool> agentClicksEnabled;
    std::optional<bool> bypassRequestAndStartImmediately;
    std::optional<bool> chatEnabled;
    std::optional<bool> coBrowseWithAnonymous;
    std::optional<std::string> coBrowseWithAnonymousUrl;
    std::optional<bool> enableAudio;
    std::optional<bool> enableVideo;
    std::optional<std::string> privacyPolicyURL;
    std::optional<std::string> privacyPolicyCustomText;
    std::optional<bool> startWithCameraOff;
    std::optional<bool> startWithMicrophoneOff;
    std::optional<bool> webRTCScreenShareEnabled;
    std::optional<bool> agentWebRTCScreenShareEnabled;
    std::optional<bool> showFeedbackPopup;
    std::optional<RawMirrorPosition> mirrorPosition;
    std::optional<std::vector<std::string>> agentClicksSelectors;
    std::optional<bool> scrollBarEnabled;
    std::optional<std::string> sdkLanguage;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("agentClicksEnabled", &RawCoBrowseConfig::agentClicksEnabled),
            runtime::field("bypassRequestAndStartImmediately", &RawCoBrowseConfig::bypassRequestAndStartImmediately),
            runtime::field("chatEnabled", &RawCoBrowseConfig::chatEnabled),
            runtime::field("coBrowseWithAnonymous", &RawCoBrowseConfig::coBrowseWithAnonymous),
            runtime::field("coBrowseWithAnonymousUrl", &RawCoBrowseConfig::coBrowseWithAnonymousUrl),
            runtime::field("enableAudio", &RawCoBrowseConfig::enableAudio),
            runtime::field("enableVideo", &RawCoBrowseConfig::enableVideo),
            runtime::field("privacyPolicyURL", &RawCoBrowseConfig::privacyPolicyURL),
            runtime::field("privacyPolicyCustomText", &RawCoBrowseConfig::privacyPolicyCustomText),
            runtime::field("startWithCameraOff", &RawCoBrowseConfig::startWithCameraOff),
            runtime::field("startWithMicrophoneOff", &RawCoBrowseConfig::startWithMicrophoneOff),
            runtime::field("webRTCScreenShareEnabled", &RawCoBrowseConfig::webRTCScreenShareEnabled),
            runtime::field("agentWebRTCScreenShareEnabled", &RawCoBrowseConfig::agentWebRTCScreenShareEnabled),
            runtime::field("showFeedbackPopup", &RawCoBrowseConfig::showFeedbackPopup),
            runtime::field("mirrorPosition", &RawCoBrowseConfig::mirrorPosition),
            runtime::field("agentClicksSelectors", &RawCoBrowseConfig::agentClicksSelectors),
            runtime::field("scrollBarEnabled", &RawCoBrowseConfig::scrollBarEnabled),
            runtime::field("sdkLanguage", &RawCoBrowseConfig::sdkLanguage),
        };
    }
    bool operator==(const RawCoBrowseConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
