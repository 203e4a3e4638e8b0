#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One invitation to a meeting.
struct MeetingInvitation {
    std::string id;
    std::string name;
    std::optional<std::string> email;
    std::string type;
    std::optional<platform::Date> dateDeclined;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("id", &MeetingInvitation::id),
            runtime::field("name", &MeetingInvitation::name),
            runtime::field("email", &MeetingInvitation::email),
            runtime::field("type", &MeetingInvitation::type),
            runtime::field("dateDeclined", &MeetingInvitation::dateDeclined)
        };
    }

    bool operator==(const MeetingInvitation&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
