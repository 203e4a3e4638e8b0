/*
 * Models the co-browse settings as stored in the meta document, with every member optional so any
 * key may be missing. RawMirrorPosition nests inside RawCoBrowseConfig as mirrorPosition. fields()
 * lists one entry per member, in declaration order, with a JSON key equal to the member name; a
 * key spelled differently in the store needs the string changed, not the member. The defaulted
 * operator== compares all eighteen members of RawCoBrowseConfig and treats an absent flag and
 * false as different.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The stored co-browse mirror position.
struct RawMirrorPosition {
    // vertical and horizontal are free-form strings, and no set of allowed values is enforced
    // here.
    std::optional<std::string> vertical;
    std::optional<std::string> horizontal;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("vertical", &RawMirrorPosition::vertical),
            QuorvaneRuntime::field("horizontal", &RawMirrorPosition::horizontal),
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
    // The URL is kept apart from the coBrowseWithAnonymous flag, so either may be present without
    // the other.
    std::optional<std::string> coBrowseWithAnonymousUrl;
    std::optional<bool> enableAudio;
    std::optional<bool> enableVideo;
    // This key ends in a capitalised URL, while coBrowseWithAnonymousUrl ends in Url; each key
    // string matches its own member exactly.
    std::optional<std::string> privacyPolicyURL;
    std::optional<std::string> privacyPolicyCustomText;
    std::optional<bool> startWithCameraOff;
    std::optional<bool> startWithMicrophoneOff;
    std::optional<bool> webRTCScreenShareEnabled;
    std::optional<bool> agentWebRTCScreenShareEnabled;
    std::optional<bool> showFeedbackPopup;
    std::optional<RawMirrorPosition> mirrorPosition;
    // An absent list and an empty list are distinct values, and operator== treats nullopt and an
    // engaged empty vector as unequal.
    std::optional<std::vector<std::string>> agentClicksSelectors;
    std::optional<bool> scrollBarEnabled;
    // sdkLanguage is an unconstrained string, and any value the store holds is carried as it is.
    std::optional<std::string> sdkLanguage;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("agentClicksEnabled", &RawCoBrowseConfig::agentClicksEnabled),
            QuorvaneRuntime::field("bypassRequestAndStartImmediately",
                                   &RawCoBrowseConfig::bypassRequestAndStartImmediately),
            QuorvaneRuntime::field("chatEnabled", &RawCoBrowseConfig::chatEnabled),
            QuorvaneRuntime::field("coBrowseWithAnonymous", &RawCoBrowseConfig::coBrowseWithAnonymous),
            QuorvaneRuntime::field("coBrowseWithAnonymousUrl", &RawCoBrowseConfig::coBrowseWithAnonymousUrl),
            QuorvaneRuntime::field("enableAudio", &RawCoBrowseConfig::enableAudio),
            QuorvaneRuntime::field("enableVideo", &RawCoBrowseConfig::enableVideo),
            QuorvaneRuntime::field("privacyPolicyURL", &RawCoBrowseConfig::privacyPolicyURL),
            QuorvaneRuntime::field("privacyPolicyCustomText", &RawCoBrowseConfig::privacyPolicyCustomText),
            QuorvaneRuntime::field("startWithCameraOff", &RawCoBrowseConfig::startWithCameraOff),
            QuorvaneRuntime::field("startWithMicrophoneOff", &RawCoBrowseConfig::startWithMicrophoneOff),
            QuorvaneRuntime::field("webRTCScreenShareEnabled", &RawCoBrowseConfig::webRTCScreenShareEnabled),
            QuorvaneRuntime::field("agentWebRTCScreenShareEnabled", &RawCoBrowseConfig::agentWebRTCScreenShareEnabled),
            QuorvaneRuntime::field("showFeedbackPopup", &RawCoBrowseConfig::showFeedbackPopup),
            QuorvaneRuntime::field("mirrorPosition", &RawCoBrowseConfig::mirrorPosition),
            QuorvaneRuntime::field("agentClicksSelectors", &RawCoBrowseConfig::agentClicksSelectors),
            QuorvaneRuntime::field("scrollBarEnabled", &RawCoBrowseConfig::scrollBarEnabled),
            QuorvaneRuntime::field("sdkLanguage", &RawCoBrowseConfig::sdkLanguage),
        };
    }
    bool operator==(const RawCoBrowseConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
