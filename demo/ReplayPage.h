#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace QuorvaneDemo {

// A page that replays a session as the agent's side does: the customer events as the hub
// received them, decoded in the page and played by rrweb's player. The player, its style, the
// decoding (tests/replay/agent-view.js) and the events are all inlined, so the page works opened
// from disk.
class ReplayPage {
public:
    // `playerDir` is tests/replay, with rrweb installed in its node_modules. The error tells
    // what could not be read or written.
    static std::expected<void, std::string> write(const std::filesystem::path& page,
                                                  const nlohmann::json& customerEvents,
                                                  const std::filesystem::path& playerDir);
};

}  // namespace QuorvaneDemo
