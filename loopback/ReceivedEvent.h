#pragma once

#include <optional>
#include <string>
#include <vector>

#include <zlib.h>
#include <nlohmann/json.hpp>

#include "QuorvaneSDK/Network/PayloadTransport.h"
#include "loopback/TestHub.h"

// What the agent's side reads from the hub: the SDK's invocations and the session-replay events
// inside them. Whoever includes this links Quorvane::SDK and zlib.
namespace testsupport {

// The invocations of `target` that the hub received, in order.
inline std::vector<nlohmann::json> invocations(const TestHub& hub, const std::string& target) {
    std::vector<nlohmann::json> found;
    for (auto& message : hub.receivedMessages()) {
        if (message.is_object() && message.value("type", 0) == 1 && message.value("target", "") == target) {
            found.push_back(message);
        }
    }
    return found;
}

// One "event" as the agent's side reads it: its type and the replay event inside its payload.
struct ReceivedEvent {
    std::string type;
    nlohmann::json replay;
    bool compressed = false;
};

inline std::optional<std::string> inflatePayload(const std::string& payload) {
    auto bytes = QuorvaneSDK::PayloadTransport::latin1Bytes(payload);
    if (!bytes || bytes->size() < 2 || (*bytes)[0] != 0x78 || (*bytes)[1] != 0xDA) return std::nullopt;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    stream.next_in = bytes->data();
    stream.avail_in = static_cast<uInt>(bytes->size());
    std::string plain;
    char buffer[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        plain.append(buffer, sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    // Back from Latin-1 bytes to UTF-8 text.
    return QuorvaneSDK::PayloadTransport::latin1Text(std::vector<std::uint8_t>(plain.begin(), plain.end()));
}

inline std::vector<ReceivedEvent> receivedEvents(const TestHub& hub) {
    std::vector<ReceivedEvent> events;
    for (auto& message : invocations(hub, "event")) {
        const auto& argument = message["arguments"].at(0);
        ReceivedEvent event;
        event.type = argument.value("type", "");
        std::string payload = argument.value("payload", "");
        auto inflated = inflatePayload(payload);
        event.compressed = inflated.has_value();
        event.replay = nlohmann::json::parse(inflated.value_or(payload), nullptr, false);
        events.push_back(std::move(event));
    }
    return events;
}

inline std::vector<std::string> eventTypes(const TestHub& hub) {
    std::vector<std::string> types;
    for (auto& event : receivedEvents(hub)) types.push_back(event.type);
    return types;
}

}  // namespace testsupport
