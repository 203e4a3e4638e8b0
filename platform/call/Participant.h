#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/call/VideoTrack.h"
#include "platform/foundation/UUID.h"

namespace QuorvanePlatform {

// Names one participant of a call for the call's whole life.
class ParticipantID {
public:
    explicit ParticipantID(std::string uuidString) : uuidString_(std::move(uuidString)) {}
    // A new random id.
    static ParticipantID make() { return ParticipantID(makeUUIDString()); }

    const std::string& uuidString() const { return uuidString_; }

    friend bool operator==(const ParticipantID&, const ParticipantID&) = default;

private:
    std::string uuidString_;
};

struct ParticipantInfo {
    bool isLocal = false;

    friend bool operator==(const ParticipantInfo&, const ParticipantInfo&) = default;
};

// One video a participant sends; no track while it sends nothing.
struct ParticipantVideoInfo {
    std::optional<VideoTrack> track;

    friend bool operator==(const ParticipantVideoInfo&, const ParticipantVideoInfo&) = default;
};

struct ParticipantMedia {
    ParticipantVideoInfo camera;
    ParticipantVideoInfo screenVideo;

    friend bool operator==(const ParticipantMedia&, const ParticipantMedia&) = default;
};

// A participant of a call as one update saw it.
struct Participant {
    ParticipantID id;
    ParticipantInfo info;
    std::optional<ParticipantMedia> media;

    friend bool operator==(const Participant&, const Participant&) = default;
};

enum class ParticipantLeftReason { leftCall, hidden };

}  // namespace QuorvanePlatform
