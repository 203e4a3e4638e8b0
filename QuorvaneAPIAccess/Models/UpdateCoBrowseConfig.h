/*
 * Holds a partial co-browse settings update as plain optional members, with an optional nested
 * mirror position. Each struct's fields() returns one descriptor per member, pairing a JSON key
 * with a member pointer for the coding runtime. The defaulted equality compares the members one by
 * one.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// A mirror position in a co-browse settings update.
struct UpdateCoBrowseMirrorPosition {
    // Plain text; nothing here limits it to particular values.
    std::optional<std::string> vertical;
    std::optional<std::string> horizontal;

    // Each entry pairs a key with a member pointer. Adding a member means adding its entry, with
    // the key spelled as the JSON name.
    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("vertical", &UpdateCoBrowseMirrorPosition::vertical),
            QuorvaneRuntime::field("horizontal", &UpdateCoBrowseMirrorPosition::horizontal),
        };
    }
    // Memberwise over optionals: two absent members compare equal, while an absent and a present
    // one never do. So {} and {vertical: "top"} differ.
    bool operator==(const UpdateCoBrowseMirrorPosition&) const = default;
};

// A partial update of the co-browse settings: only present fields are written.
struct UpdateCoBrowseConfig {
    std::optional<bool> agentClicksEnabled;
    // An absent list and a present empty list are different values, and the defaulted equality
    // tells them apart.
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
    // A nested partial update. A present position whose own two members are both absent is still a
    // different value from an absent position.
    std::optional<UpdateCoBrowseMirrorPosition> mirrorPosition;
    std::optional<std::string> sdkLanguage;

    // Eighteen entries, one per member, each key matching its member's name.
    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("agentClicksEnabled", &UpdateCoBrowseConfig::agentClicksEnabled),
            QuorvaneRuntime::field("agentClicksSelectors", &UpdateCoBrowseConfig::agentClicksSelectors),
            QuorvaneRuntime::field("bypassRequestAndStartImmediately",
                                   &UpdateCoBrowseConfig::bypassRequestAndStartImmediately),
            QuorvaneRuntime::field("chatEnabled", &UpdateCoBrowseConfig::chatEnabled),
            QuorvaneRuntime::field("coBrowseWithAnonymous", &UpdateCoBrowseConfig::coBrowseWithAnonymous),
            QuorvaneRuntime::field("coBrowseWithAnonymousUrl", &UpdateCoBrowseConfig::coBrowseWithAnonymousUrl),
            QuorvaneRuntime::field("enableAudio", &UpdateCoBrowseConfig::enableAudio),
            QuorvaneRuntime::field("enableVideo", &UpdateCoBrowseConfig::enableVideo),
            QuorvaneRuntime::field("startWithMicrophoneOff", &UpdateCoBrowseConfig::startWithMicrophoneOff),
            QuorvaneRuntime::field("startWithCameraOff", &UpdateCoBrowseConfig::startWithCameraOff),
            QuorvaneRuntime::field("webRTCScreenShareEnabled", &UpdateCoBrowseConfig::webRTCScreenShareEnabled),
            QuorvaneRuntime::field("agentWebRTCScreenShareEnabled",
                                   &UpdateCoBrowseConfig::agentWebRTCScreenShareEnabled),
            QuorvaneRuntime::field("privacyPolicyURL", &UpdateCoBrowseConfig::privacyPolicyURL),
            QuorvaneRuntime::field("privacyPolicyCustomText", &UpdateCoBrowseConfig::privacyPolicyCustomText),
            QuorvaneRuntime::field("scrollBarEnabled", &UpdateCoBrowseConfig::scrollBarEnabled),
            QuorvaneRuntime::field("showFeedbackPopup", &UpdateCoBrowseConfig::showFeedbackPopup),
            QuorvaneRuntime::field("mirrorPosition", &UpdateCoBrowseConfig::mirrorPosition),
            QuorvaneRuntime::field("sdkLanguage", &UpdateCoBrowseConfig::sdkLanguage),
        };
    }
    // Defaulted, so mirrorPosition is compared through UpdateCoBrowseMirrorPosition's own
    // operator==.
    bool operator==(const UpdateCoBrowseConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
