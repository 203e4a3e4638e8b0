/*
 * Models one meeting invitation with an id, name and type, plus an optional email and decline
 * date, listed for the runtime's coding under their member names.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/foundation/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One invitation to a meeting.
struct MeetingInvitation {
    std::string id;
    std::string name;
    // Only email and dateDeclined may be absent.
    std::optional<std::string> email;
    // A plain string, not an enum, so any type text is held without checking.
    std::string type;
    std::optional<QuorvanePlatform::Date> dateDeclined;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("id", &MeetingInvitation::id),
                          QuorvaneRuntime::field("name", &MeetingInvitation::name),
                          QuorvaneRuntime::field("email", &MeetingInvitation::email),
                          QuorvaneRuntime::field("type", &MeetingInvitation::type),
                          QuorvaneRuntime::field("dateDeclined", &MeetingInvitation::dateDeclined)};
    }

    bool operator==(const MeetingInvitation&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
