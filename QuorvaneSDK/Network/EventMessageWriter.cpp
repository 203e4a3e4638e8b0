/*
 * Produces the hub's "event" invocation text for session-replay events. message turns a UTF-8
 * event into ISO 8859-1 bytes in the reused eventBytes_ and compresses them, falling back to the
 * plain text when a character falls outside that range. frameMessage fills a replay template and
 * writes the JPEG's base64 straight into the same buffer. Both end in writeMessage, which has the
 * hub encoders write the message with an empty payload and then splices the payload's JSON string
 * in at that spot.
 */
#include "QuorvaneSDK/Network/EventMessageWriter.h"

#include "QuorvaneAPIAcceptor/Models/CustomerEvent.h"
#include "QuorvaneSDK/Network/ReplayTemplate.h"
#include "platform/foundation/Base64.h"
#include "platform/foundation/JsonText.h"
#include "platform/foundation/Log.h"
#include "runtime/HubCoding.h"
#include "signalr/JsonHubProtocol.h"

namespace QuorvaneSDK {

using QuorvaneAPIAcceptor::EventType;

namespace {

// Writes the invocation for a CustomerEvent of `type` at `timestampMillis`, with `writePayload`
// writing the payload's JSON string in its place. The rest of the text is the record engine's
// and the hub protocol's own: the event is encoded with an empty payload and the invocation
// written around it, then the payload goes where that empty string stood.
template <typename WritePayload>
std::optional<std::string> writeMessage(EventType type, std::int64_t timestampMillis, WritePayload writePayload) {
    // The payload is left empty so that the marker searched for below appears in the encoded text.
    QuorvaneAPIAcceptor::CustomerEvent event{std::nullopt, type, std::string(), timestampMillis};
    auto argument = QuorvaneRuntime::encodeHubArgument(event);
    if (!argument) {
        QLOG_ERROR("Cannot encode the {} event: {}", QuorvaneRuntime::toString(type), argument.error().description());
        return std::nullopt;
    }
    auto frame =
        QuorvaneSignalR::JsonHubProtocol::writeInvocation("event", nlohmann::json::array({std::move(*argument)}));
    if (!frame) {
        QLOG_ERROR("Cannot write the {} event: {}", QuorvaneRuntime::toString(type), frame.error().description());
        return std::nullopt;
    }
    constexpr std::string_view emptyPayload = R"("payload":"")";
    // The first match is taken; the hub encoder writes everything else around it.
    std::size_t key = frame->find(emptyPayload);
    if (key == std::string::npos) {
        QLOG_ERROR("Cannot write the {} event: its message has no payload", QuorvaneRuntime::toString(type));
        return std::nullopt;
    }
    // payloadAt lands on the first quote of the empty string: if the 12-character marker starts at
    // 10, payloadAt is 20 and after starts at 22, so writePayload must write its own quotes.
    std::size_t payloadAt = key + emptyPayload.size() - 2;
    std::string_view before(frame->data(), payloadAt);
    std::string_view after = std::string_view(*frame).substr(payloadAt + 2);
    std::string message(before);
    // The writer is told the length of the text still to come; a failed write drops the whole
    // message.
    if (!writePayload(message, after.size())) return std::nullopt;
    message.append(after);
    return message;
}

}  // namespace

std::optional<std::string> EventMessageWriter::message(EventType type, std::string_view event,
                                                       std::int64_t timestampMillis) {
    // clear keeps the buffer's capacity for the next event.
    eventBytes_.clear();
    // Bytes already appended before a non-Latin-1 character are left in the buffer, but
    // plainMessage never reads them.
    if (!PayloadTransport::appendLatin1Bytes(eventBytes_, event)) return plainMessage(type, event, timestampMillis);
    return compressedMessage(type, timestampMillis);
}

std::optional<std::string> EventMessageWriter::frameMessage(EventType type, std::string_view templateName,
                                                            std::span<const std::uint8_t> jpegData,
                                                            std::int64_t eventTimestampMillis,
                                                            std::int64_t timestampMillis) {
    auto filled = ReplayTemplate::load(templateName);
    if (!filled) return std::nullopt;
    // The timestamp is substituted first, so the loop below only scans template text for JPEG
    // placeholders.
    ReplayTemplate::replaceAll(*filled, ReplayTemplate::timestampPlaceholder, std::to_string(eventTimestampMillis));

    // The template's text around each placeholder, and the JPEG's base64 in its place.
    eventBytes_.clear();
    // Enough room for one base64 copy of the JPEG; a template with more placeholders lets the
    // vector grow.
    eventBytes_.reserve(filled->size() + QuorvanePlatform::base64EncodedLength(jpegData.size()));
    std::string_view rest = *filled;
    bool latin1 = true;
    // Each placeholder is replaced by the base64 in turn, and the loop stops at the first segment
    // that is not Latin-1.
    for (auto at = rest.find(ReplayTemplate::jpegPlaceholder); latin1 && at != std::string_view::npos;
         at = rest.find(ReplayTemplate::jpegPlaceholder)) {
        latin1 = PayloadTransport::appendLatin1Bytes(eventBytes_, rest.substr(0, at));
        QuorvanePlatform::appendBase64(eventBytes_, jpegData);
        rest.remove_prefix(at + ReplayTemplate::jpegPlaceholder.size());
    }
    latin1 = latin1 && PayloadTransport::appendLatin1Bytes(eventBytes_, rest);
    if (latin1) return compressedMessage(type, timestampMillis);

    // Fallback: the whole UTF-8 text is built with the base64 in place and sent uncompressed.
    ReplayTemplate::replaceAll(*filled, ReplayTemplate::jpegPlaceholder, QuorvanePlatform::base64Encode(jpegData));
    return plainMessage(type, *filled, timestampMillis);
}

std::optional<std::string> EventMessageWriter::compressedMessage(EventType type, std::int64_t timestampMillis) {
    // The span points into the compressor's own buffer, valid only until its next compress, so it
    // is used before this call returns.
    auto compressed = compressor_.compress(eventBytes_);
    return writeMessage(type, timestampMillis, [&](std::string& out, std::size_t roomAfter) {
        QuorvanePlatform::appendLatin1JsonString(out, compressed, roomAfter);
        return true;
    });
}

std::optional<std::string> EventMessageWriter::plainMessage(EventType type, std::string_view event,
                                                            std::int64_t timestampMillis) {
    return writeMessage(type, timestampMillis, [&](std::string& out, std::size_t) {
        // appendJsonString rejects text that is not valid UTF-8, and that message is then dropped.
        if (QuorvanePlatform::appendJsonString(out, event)) return true;
        QLOG_ERROR("Cannot encode the {} event: its text is not valid UTF-8", QuorvaneRuntime::toString(type));
        return false;
    });
}

}  // namespace QuorvaneSDK
