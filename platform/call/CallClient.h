#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/call/CallClientDelegate.h"
#include "platform/call/InputSettings.h"
#include "platform/call/InputSettingsUpdate.h"
#include "platform/call/OutboundMediaType.h"

namespace QuorvanePlatform {

struct CallClientError {
    std::string description;

    friend bool operator==(const CallClientError&, const CallClientError&) = default;
};

using MeetingToken = std::string;

// One participation in one video call: it joins a call's room, sends the local camera,
// microphone and broadcast screen as its inputs allow, and tells its delegate about the inputs,
// the participants and the host application's screen broadcast.
class CallClient {
public:
    using JoinCompletion = std::function<void(std::expected<void, CallClientError>)>;
    using UpdateInputsCompletion = std::function<void(std::expected<InputSettings, CallClientError>)>;

    virtual ~CallClient() = default;

    // Held weakly. Callbacks go to the delegate set when they are delivered.
    virtual void setDelegate(std::weak_ptr<CallClientDelegate> delegate) = 0;

    // Joins the call at `url` (an absolute address) with `settings`; what they leave out keeps
    // its default. Returns at once; `completion` (may be empty) follows on the main queue.
    virtual void join(const std::string& url, const std::optional<MeetingToken>& token,
                      const ClientSettingsUpdate& settings, JoinCompletion completion) = 0;
    // Leaves the call. Blocks until it is left: call it on a task thread.
    virtual std::expected<void, CallClientError> leave() = 0;

    virtual InputSettings inputs() const = 0;
    // Applies `update` at once: `inputs()` shows it on return and the inputs callback follows.
    // `completion` (may be empty) follows on the main queue.
    virtual void updateInputs(const InputSettingsUpdate& update, UpdateInputsCompletion completion = {}) = 0;
    // Switches one input; blocks until it is switched: call it on a task thread. On success
    // `inputs()` shows the change and the inputs callback follows.
    virtual std::expected<void, CallClientError> setInputEnabled(OutboundMediaType type, bool enabled) = 0;
};

// Makes the call clients of the SDK's calls, one per call.
using CallClientFactory = std::function<std::shared_ptr<CallClient>()>;

}  // namespace QuorvanePlatform
