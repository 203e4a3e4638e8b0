#pragma once

#include <functional>
#include <optional>
#include <string>

namespace QuorvaneSDK {

// The incoming-invitation dialog's model: the agent's name, the organisation's privacy text and
// link, and the user's two answers.
struct IncomingCoBrowseInfo {
    std::string fullname;
    std::optional<std::string> footer;
    std::optional<std::string> privacyPolicyURL;  // an absolute address that parsed
    std::function<void()> accept;
    std::function<void()> cancel;
};

}  // namespace QuorvaneSDK
