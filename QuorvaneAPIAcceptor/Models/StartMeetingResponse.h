/*
 * Returns the id of a started meeting, which may be absent; equality treats an absent id and an
 * empty one as different.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The answer to starting a meeting.
struct StartMeetingResponse {
    std::optional<std::string> meetingId;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("meetingId", &StartMeetingResponse::meetingId)};
    }

    bool operator==(const StartMeetingResponse&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
