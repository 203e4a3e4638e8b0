#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "QuorvaneAPIAcceptor/Models/EventType.h"
#include "QuorvaneSDK/Network/PayloadTransport.h"

namespace QuorvaneSDK {

// Writes the hub's "event" invocation carrying a session-replay event: the CustomerEvent of the
// given type and time whose payload is the event as PayloadTransport carries it.
//
// A frame's event is large (its JPEG in base64) and goes out several times a second, so it is
// written once, in ISO 8859-1, into a buffer kept from one frame to the next, compressed by a
// kept compressor, and its compressed bytes written straight into the message text as the
// payload's JSON string. The text is the same, byte for byte, as the CustomerEvent encoded for
// the hub and written as an invocation.
//
// One writer serves one thread at a time.
class EventMessageWriter {
public:
    // The invocation (with its record separator) for `event`, a UTF-8 event text; nothing, with
    // an error logged, when it cannot be written.
    std::optional<std::string> message(QuorvaneAPIAcceptor::EventType type, std::string_view event,
                                       std::int64_t timestampMillis);
    // Same for a frame event: `templateName` filled with `eventTimestampMillis` and the JPEG
    // bytes in base64 (see ReplayTemplate::frameEvent).
    std::optional<std::string> frameMessage(QuorvaneAPIAcceptor::EventType type, std::string_view templateName,
                                            std::span<const std::uint8_t> jpegData, std::int64_t eventTimestampMillis,
                                            std::int64_t timestampMillis);

private:
    // The message whose payload is the compressed `eventBytes_`.
    std::optional<std::string> compressedMessage(QuorvaneAPIAcceptor::EventType type, std::int64_t timestampMillis);
    // The message whose payload is the event's own text, for an event outside ISO 8859-1.
    std::optional<std::string> plainMessage(QuorvaneAPIAcceptor::EventType type, std::string_view event,
                                            std::int64_t timestampMillis);

    std::vector<std::uint8_t> eventBytes_;  // the event in ISO 8859-1
    PayloadTransport::Compressor compressor_;
};

}  // namespace QuorvaneSDK
