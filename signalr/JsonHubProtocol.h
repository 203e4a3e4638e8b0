#pragma once

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "signalr/HubError.h"
#include "signalr/HubMessage.h"

namespace QuorvaneSignalR {

// The JSON hub protocol, version 1: every message is one JSON object followed by the record
// separator 0x1E. Control characters inside strings are always escaped by the JSON writer, so
// a separator byte can only ever end a record.
class JsonHubProtocol {
public:
    static constexpr char recordSeparator = '\x1e';
    static constexpr std::string_view name = "json";
    static constexpr int version = 1;

    // {"protocol":"json","version":1} and the separator.
    static std::string handshakeRequest();
    // Accepts an empty object; a reply carrying "error" (or that is no object) fails.
    static std::expected<void, HubError> parseHandshakeResponse(std::string_view record);

    // A non-blocking invocation: no "invocationId", so the server sends no completion.
    static std::expected<std::string, HubError> writeInvocation(std::string_view target,
                                                                const nlohmann::json& arguments);
    static std::string writePing();
    static std::string writeClose(const std::optional<std::string>& error, bool allowReconnect);

    // One record without its separator.
    static std::expected<HubMessage, HubError> parseMessage(std::string_view record);
};

// Splits a stream of text, arriving in pieces of any size, into separator-terminated records.
class RecordReader {
public:
    void append(std::string_view data);
    // The next complete record without its separator, or nothing until more data arrives.
    std::optional<std::string> next();
    bool hasPartialRecord() const { return consumed_ < buffer_.size(); }
    // The bytes of the record still waiting for its separator.
    std::size_t partialRecordSize() const { return buffer_.size() - consumed_; }

private:
    std::string buffer_;
    std::size_t consumed_ = 0;
    // Where the search for the next separator goes on, so a record arriving in many pieces
    // is scanned once, not once per piece.
    std::size_t searchFrom_ = 0;
};

}  // namespace QuorvaneSignalR
