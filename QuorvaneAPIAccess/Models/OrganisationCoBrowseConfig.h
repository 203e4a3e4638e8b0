/*
 * Models an organisation's co-browse settings as 18 optional members. They cover agent clicks,
 * anonymous co-browse, audio and video switches, screen sharing, privacy texts, a nested mirror
 * position, feedback, scroll bar and SDK language. Both structs bind their members to keys spelt
 * as the member names. The defaulted operator== compares member by member and compares the nested
 * mirror position through its own equality. Since every member is optional, an absent setting
 * stays distinguishable from false or from any string.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// Where the co-browse mirror stands, as two free texts.
struct CoBrowseMirrorPosition {
    // The two axes are independent optionals, so a position may set one and leave the other
    // absent.
    std::optional<std::string> vertical;
    std::optional<std::string> horizontal;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("vertical", &CoBrowseMirrorPosition::vertical),
            QuorvaneRuntime::field("horizontal", &CoBrowseMirrorPosition::horizontal),
        };
    }
    bool operator==(const CoBrowseMirrorPosition&) const = default;
};

// An organisation's resolved settings for co-browse sessions and their call. The SDK takes its
// call switches and privacy texts from the one inside the SDK view.
struct OrganisationCoBrowseConfig {
    // The selector list keeps its order; agentClicksEnabled is stored apart from it, and the type
    // doesn't link the two.
    std::optional<std::vector<std::string>> agentClicksSelectors;
    std::optional<bool> agentClicksEnabled;
    // Each optional bool has three distinct states, nullopt, false and true, and operator== tells
    // all three apart.
    std::optional<bool> bypassRequestAndStartImmediately;
    std::optional<bool> chatEnabled;
    // The anonymous switch and its URL are separate optionals; either can be present without the
    // other.
    std::optional<bool> coBrowseWithAnonymous;
    std::optional<std::string> coBrowseWithAnonymousUrl;
    // The enable switches and the start-off switches are four separate optionals, so every
    // combination can be held, including audio off with the microphone start-off set.
    std::optional<bool> enableAudio;
    std::optional<bool> enableVideo;
    std::optional<bool> startWithMicrophoneOff;
    std::optional<bool> startWithCameraOff;
    // webRTCScreenShareEnabled and agentWebRTCScreenShareEnabled are separate keys, held and
    // compared separately.
    std::optional<bool> webRTCScreenShareEnabled;
    std::optional<bool> agentWebRTCScreenShareEnabled;
    std::optional<std::string> privacyPolicyURL;
    std::optional<std::string> privacyPolicyCustomText;
    // An absent position and a present one whose two axes are both absent compare unequal.
    std::optional<CoBrowseMirrorPosition> mirrorPosition;
    std::optional<bool> showFeedbackPopup;
    std::optional<bool> scrollBarEnabled;
    std::optional<std::string> sdkLanguage;

    // 18 entries in declaration order; the entries split across two lines still pair one key with
    // one member each.
    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("agentClicksSelectors", &OrganisationCoBrowseConfig::agentClicksSelectors),
            QuorvaneRuntime::field("agentClicksEnabled", &OrganisationCoBrowseConfig::agentClicksEnabled),
            QuorvaneRuntime::field("bypassRequestAndStartImmediately",
                                   &OrganisationCoBrowseConfig::bypassRequestAndStartImmediately),
            QuorvaneRuntime::field("chatEnabled", &OrganisationCoBrowseConfig::chatEnabled),
            QuorvaneRuntime::field("coBrowseWithAnonymous", &OrganisationCoBrowseConfig::coBrowseWithAnonymous),
            QuorvaneRuntime::field("coBrowseWithAnonymousUrl", &OrganisationCoBrowseConfig::coBrowseWithAnonymousUrl),
            QuorvaneRuntime::field("enableAudio", &OrganisationCoBrowseConfig::enableAudio),
            QuorvaneRuntime::field("enableVideo", &OrganisationCoBrowseConfig::enableVideo),
            QuorvaneRuntime::field("startWithMicrophoneOff", &OrganisationCoBrowseConfig::startWithMicrophoneOff),
            QuorvaneRuntime::field("startWithCameraOff", &OrganisationCoBrowseConfig::startWithCameraOff),
            QuorvaneRuntime::field("webRTCScreenShareEnabled", &OrganisationCoBrowseConfig::webRTCScreenShareEnabled),
            QuorvaneRuntime::field("agentWebRTCScreenShareEnabled",
                                   &OrganisationCoBrowseConfig::agentWebRTCScreenShareEnabled),
            QuorvaneRuntime::field("privacyPolicyURL", &OrganisationCoBrowseConfig::privacyPolicyURL),
            QuorvaneRuntime::field("privacyPolicyCustomText", &OrganisationCoBrowseConfig::privacyPolicyCustomText),
            QuorvaneRuntime::field("mirrorPosition", &OrganisationCoBrowseConfig::mirrorPosition),
            QuorvaneRuntime::field("showFeedbackPopup", &OrganisationCoBrowseConfig::showFeedbackPopup),
            QuorvaneRuntime::field("scrollBarEnabled", &OrganisationCoBrowseConfig::scrollBarEnabled),
            QuorvaneRuntime::field("sdkLanguage", &OrganisationCoBrowseConfig::sdkLanguage),
        };
    }
    bool operator==(const OrganisationCoBrowseConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
