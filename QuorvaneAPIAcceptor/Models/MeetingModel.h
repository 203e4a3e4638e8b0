/*
 * Pairs the cause of a meeting-state push with the full meeting it concerns, both listed for the
 * runtime's coding.
 */
#pragma once

#include <tuple>

#include "QuorvaneAPIAcceptor/Models/MeetingEntity.h"
#include "QuorvaneAPIAcceptor/Models/MeetingStateSourceEvent.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One meeting-state push ("meetingStateUpdated").
struct MeetingModel {
    // Value-initialised to underlying value zero. meeting is a required MeetingEntity, not an
    // optional one.
    MeetingStateSourceEvent sourceEvent{};
    MeetingEntity meeting;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("sourceEvent", &MeetingModel::sourceEvent),
                          QuorvaneRuntime::field("meeting", &MeetingModel::meeting)};
    }

    bool operator==(const MeetingModel&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
