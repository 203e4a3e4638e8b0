/*
 * Decides whether the call may use the microphone and camera: first from the session's switches,
 * then from the system's capture authorization, asking the user when that is undetermined. check
 * wraps its callback so it fires once. checkBoth runs two checks and keeps both answers in shared
 * state until it can report.
 */
#include "QuorvaneSDK/Call/CallInputPermissions.h"

#include <memory>
#include <optional>
#include <utility>

#include "platform/foundation/Log.h"

namespace QuorvaneSDK {

void CallInputPermissions::check(const CoBrowseConfig& config, QuorvanePlatform::MediaType type,
                                 std::function<void(bool granted)> answer) {
    // Answered exactly once, whichever way the answer comes.
    auto once = [answer = std::move(answer), answered = std::make_shared<bool>(false)](bool granted) {
        // std::exchange returns the old flag, so only the first caller gets past. The flag is
        // shared, so the copy of once handed to requestAccess shares it too.
        if (std::exchange(*answered, true)) return;
        if (answer) answer(granted);
    };
    bool switchedOn = type == QuorvanePlatform::MediaType::audio ? config.enableAudio : config.enableVideo;
    if (!switchedOn) {
        once(false);
        return;
    }
    using QuorvanePlatform::AuthorizationStatus;
    switch (QuorvanePlatform::CaptureDevice::authorizationStatus(type)) {
    case AuthorizationStatus::restricted:
    case AuthorizationStatus::denied:
        QLOG_WARNING("Camera permission disabled by user");
        once(false);
        return;
    case AuthorizationStatus::notDetermined: QuorvanePlatform::CaptureDevice::requestAccess(type, once); return;
    case AuthorizationStatus::authorized: once(true); return;
    }
    QLOG_ERROR("Camera permission unknown state.");
    once(false);
}

void CallInputPermissions::checkBoth(const CoBrowseConfig& config,
                                     std::function<void(CallInputPermissions granted)> answer) {
    struct Answers {
        std::optional<bool> audio;
        std::optional<bool> video;
    };
    auto answers = std::make_shared<Answers>();
    auto finish = [answers, answer = std::move(answer)] {
        // Whichever check answers second completes the pair. When both switches are off, both
        // answer at once, so answer runs before checkBoth returns.
        if (!answers->audio || !answers->video) return;
        if (answer) answer(CallInputPermissions{*answers->audio, *answers->video});
    };
    check(config, QuorvanePlatform::MediaType::audio, [answers, finish](bool granted) {
        answers->audio = granted;
        finish();
    });
    check(config, QuorvanePlatform::MediaType::video, [answers, finish](bool granted) {
        answers->video = granted;
        finish();
    });
}

}  // namespace QuorvaneSDK
