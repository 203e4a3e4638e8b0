#pragma once

#include "platform/call/InputSettings.h"
#include "platform/call/Participant.h"

namespace QuorvanePlatform {

class CallClient;

// What a call client tells its owner. Every callback does nothing unless overridden. The
// in-process client delivers all of them on the main queue.
class CallClientDelegate {
public:
    virtual ~CallClientDelegate() = default;

    // The inputs changed; `inputs` is how they stood after the change.
    virtual void callClientInputsUpdated(CallClient&, const InputSettings& /*inputs*/) {}
    virtual void callClientParticipantJoined(CallClient&, const Participant&) {}
    // Follows every media change of any participant, the local one included.
    virtual void callClientParticipantUpdated(CallClient&, const Participant&) {}
    virtual void callClientParticipantLeft(CallClient&, const Participant&, ParticipantLeftReason) {}
    // The host application's broadcast upload extension started or ended.
    virtual void callClientDidDetectStartOfSystemBroadcast(CallClient&) {}
    virtual void callClientDidDetectEndOfSystemBroadcast(CallClient&) {}
};

}  // namespace QuorvanePlatform
