#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace QuorvaneSignalR {

// The message types of the hub protocol.
enum class HubMessageType {
    invocation = 1,
    streamItem = 2,
    completion = 3,
    streamInvocation = 4,
    cancelInvocation = 5,
    ping = 6,
    close = 7,
};

// One decoded hub message. Only the fields the client acts on are kept: the target and
// arguments of an invocation, the error and reconnect flag of a close message.
struct HubMessage {
    int type = 0;
    std::string target;
    nlohmann::json arguments = nlohmann::json::array();
    std::optional<std::string> invocationId;
    std::optional<std::string> error;
    bool allowReconnect = false;
};

}  // namespace QuorvaneSignalR
