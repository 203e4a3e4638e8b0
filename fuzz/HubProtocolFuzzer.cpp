// What a hub sends: bytes split into records by the separator, each read as a handshake reply
// and as a hub message. A message read is written again and reads back the same.

#include "fuzz/FuzzCheck.h"
#include "platform/foundation/BoundedJSON.h"
#include "signalr/JsonHubProtocol.h"

using QuorvaneSignalR::HubMessageType;
using QuorvaneSignalR::JsonHubProtocol;

namespace {

// Each record goes through both readers. The handshake reading is only required not to crash. A
// parsed message must survive being written and read back.
void checkRecord(const std::string& record) {
    // RecordReader hands out records with their separator stripped, so no record may still hold
    // one.
    FUZZ_CHECK(record.find(JsonHubProtocol::recordSeparator) == std::string::npos, "separator inside a record");
    (void)JsonHubProtocol::parseHandshakeResponse(record);
    auto message = JsonHubProtocol::parseMessage(record);
    if (!message) return;
    // parseMessage must already have refused arguments that nest past the default bound of
    // nestsDeeperThan.
    FUZZ_CHECK(!QuorvanePlatform::nestsDeeperThan(message->arguments), "arguments deeper than the bound");
    if (static_cast<HubMessageType>(message->type) == HubMessageType::invocation) {
        auto written = JsonHubProtocol::writeInvocation(message->target, message->arguments);
        FUZZ_CHECK(written.has_value(), written.error().description());
        // writeInvocation ends its record with the separator. Popping it leaves one bare record,
        // the same form the reader hands out, for parseMessage.
        FUZZ_CHECK(written->back() == JsonHubProtocol::recordSeparator, "record without separator");
        written->pop_back();
        auto again = JsonHubProtocol::parseMessage(*written);
        FUZZ_CHECK(again.has_value(), again.error().description());
        FUZZ_CHECK(again->target == message->target && again->arguments == message->arguments,
                   "invocation changed on its way back");
    } else if (static_cast<HubMessageType>(message->type) == HubMessageType::close) {
        // writeClose returns its string directly, with no error to check. The comparison covers
        // only the reconnect flag and whether an error is present.
        auto written = JsonHubProtocol::writeClose(message->error, message->allowReconnect);
        written.pop_back();
        auto again = JsonHubProtocol::parseMessage(written);
        FUZZ_CHECK(again.has_value(), again.error().description());
        FUZZ_CHECK(again->allowReconnect == message->allowReconnect, "reconnect flag changed");
        FUZZ_CHECK(again->error.has_value() == message->error.has_value(), "error came or went");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no first byte to choose the chunk size from.
    if (size == 0) return 0;
    // The first byte chooses where the bytes are cut into chunks, as a transport would.
    std::size_t chunk = data[0] % 16 + 1;
    auto text = fuzz::textOf(data + 1, size - 1);

    QuorvaneSignalR::RecordReader whole;
    whole.append(text);
    std::vector<std::string> records;
    while (auto record = whole.next()) records.push_back(std::move(*record));

    // The same text is fed in pieces, draining after each piece. This must give the records that
    // feeding it whole gave, so a record or separator cut across two appends has to be joined
    // again.
    QuorvaneSignalR::RecordReader chunked;
    std::vector<std::string> fromChunks;
    for (std::size_t at = 0; at < text.size(); at += chunk) {
        chunked.append(text.substr(at, chunk));
        while (auto record = chunked.next()) fromChunks.push_back(std::move(*record));
    }
    FUZZ_CHECK(records == fromChunks, "records depend on the chunking");
    for (const auto& record : records) checkRecord(record);
    return 0;
}
