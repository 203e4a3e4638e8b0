/*
 * Encodes handshake, invocation, ping and close messages as JSON records ending in the separator,
 * and decodes received records into HubMessage values. RecordReader first cuts the incoming text,
 * which arrives in arbitrary pieces, into whole records. Each record is then passed to
 * parseHandshakeResponse or parseMessage. Parsing uses the bounded parser, so nesting that is too
 * deep gets its own error message, separate from other malformed input.
 */
#include "signalr/JsonHubProtocol.h"

#include <algorithm>

#include "platform/foundation/BoundedJSON.h"
#include "platform/foundation/JsonText.h"

namespace QuorvaneSignalR {

namespace {

// The strict handler makes dump throw on invalid UTF-8 rather than altering the text. writePing,
// the only caller here, passes fixed content.
std::string dumpRecord(const nlohmann::json& message) {
    std::string text = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
    text.push_back(JsonHubProtocol::recordSeparator);
    return text;
}

// Every parse failure other than excessive depth, and every valid value that is not an object (an
// array, a number), becomes the same "not a JSON object" error.
std::expected<nlohmann::json, HubError> parseObject(std::string_view record) {
    auto value = QuorvanePlatform::parseBoundedJSON(record);
    if (!value && value.error() == QuorvanePlatform::JSONParseError::tooDeep) {
        return std::unexpected(HubError(
            HubError::Kind::protocolError,
            "Hub message nests JSON deeper than " + std::to_string(QuorvanePlatform::maxJSONDepth) + " levels."));
    }
    if (!value || !value->is_object()) {
        return std::unexpected(HubError(HubError::Kind::protocolError, "Hub message is not a JSON object."));
    }
    return std::move(*value);
}

}  // namespace

// ordered_json keeps insertion order, so "protocol" is written before "version".
std::string JsonHubProtocol::handshakeRequest() {
    nlohmann::ordered_json request;
    request["protocol"] = name;
    request["version"] = version;
    std::string text = request.dump();
    text.push_back(recordSeparator);
    return text;
}

std::expected<void, HubError> JsonHubProtocol::parseHandshakeResponse(std::string_view record) {
    auto reply = parseObject(record);
    if (!reply) {
        // Any parse failure, including excessive depth, is reported as handshakeFailed. The detail
        // of the underlying error is lost.
        return std::unexpected(HubError(HubError::Kind::handshakeFailed, "Handshake reply is not a JSON object."));
    }
    if (auto error = reply->find("error"); error != reply->end()) {
        // A non-string error value, such as {"code":5}, is shown as its JSON text instead of being
        // dropped.
        std::string text = error->is_string() ? error->get<std::string>() : error->dump();
        return std::unexpected(HubError(HubError::Kind::handshakeFailed, "Server refused the handshake: " + text));
    }
    // Any other object is accepted, including an empty one or one with unknown fields.
    return {};
}

std::expected<std::string, HubError> JsonHubProtocol::writeInvocation(std::string_view target,
                                                                      const nlohmann::json& arguments) {
    if (!arguments.is_array()) {
        return std::unexpected(HubError(HubError::Kind::encodingFailed, "Invocation arguments must be an array."));
    }
    // Written once, in the form of a compact dump of {"type","target","arguments"}.
    std::string text;
    // The 48 bytes cover the fixed keys and the type number. Reserving up front avoids regrowing
    // the string while the pieces are appended.
    text.reserve(48 + target.size() + QuorvanePlatform::jsonSizeHint(arguments));
    text += R"({"type":)";
    text += std::to_string(static_cast<int>(HubMessageType::invocation));
    text += R"(,"target":)";
    bool written = QuorvanePlatform::appendJsonString(text, target);
    text += R"(,"arguments":)";
    // The short-circuit skips writing the arguments once the target has failed. The partly built
    // text is discarded along with the error.
    written = written && QuorvanePlatform::appendJson(text, arguments);
    if (!written) {
        return std::unexpected(
            HubError(HubError::Kind::encodingFailed, "Invocation cannot be encoded: a text is not valid UTF-8."));
    }
    text.push_back('}');
    text.push_back(recordSeparator);
    return text;
}

std::string JsonHubProtocol::writePing() { return dumpRecord({{"type", static_cast<int>(HubMessageType::ping)}}); }

std::string JsonHubProtocol::writeClose(const std::optional<std::string>& error, bool allowReconnect) {
    nlohmann::ordered_json message;
    message["type"] = static_cast<int>(HubMessageType::close);
    if (error) { message["error"] = *error; }
    if (allowReconnect) { message["allowReconnect"] = true; }
    // The replace handler substitutes invalid UTF-8 in the error text instead of throwing, so a
    // close record is always produced.
    std::string text = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text.push_back(recordSeparator);
    return text;
}

std::expected<HubMessage, HubError> JsonHubProtocol::parseMessage(std::string_view record) {
    auto object = parseObject(record);
    if (!object) { return std::unexpected(object.error()); }
    auto type = object->find("type");
    // Only integer types are accepted, so 1.0 or "1" is rejected.
    if (type == object->end() || !type->is_number_integer()) {
        return std::unexpected(HubError(HubError::Kind::protocolError, "Hub message has no integer type."));
    }
    HubMessage message;
    message.type = type->get<int>();
    // An invocationId that is not a string is ignored, not rejected.
    if (auto id = object->find("invocationId"); id != object->end() && id->is_string()) {
        message.invocationId = id->get<std::string>();
    }
    // Unknown type numbers reach the default case and come back with only the type and any id set,
    // so the caller decides what to do with them.
    switch (static_cast<HubMessageType>(message.type)) {
    case HubMessageType::invocation: {
        auto target = object->find("target");
        auto arguments = object->find("arguments");
        if (target == object->end() || !target->is_string() || arguments == object->end() || !arguments->is_array()) {
            return std::unexpected(
                HubError(HubError::Kind::protocolError, "Invocation lacks a target or its arguments."));
        }
        message.target = target->get<std::string>();
        // Moves the arguments out of the parsed object, which is local and is not read again.
        message.arguments = std::move(*arguments);
        break;
    }
    case HubMessageType::close: {
        if (auto error = object->find("error"); error != object->end() && error->is_string()) {
            message.error = error->get<std::string>();
        }
        // A non-boolean allowReconnect is ignored, leaving the HubMessage default in place.
        if (auto flag = object->find("allowReconnect"); flag != object->end() && flag->is_boolean()) {
            message.allowReconnect = flag->get<bool>();
        }
        break;
    }
    default: break;
    }
    return message;
}

void RecordReader::append(std::string_view data) {
    // When every buffered byte has already been returned, the buffer is reset before appending.
    // This keeps a steady stream of whole records from growing the buffer.
    if (consumed_ > 0 && consumed_ == buffer_.size()) {
        buffer_.clear();
        consumed_ = 0;
        searchFrom_ = 0;
    }
    buffer_.append(data);
}

std::optional<std::string> RecordReader::next() {
    // searchFrom_ marks how far earlier calls scanned without finding a separator. For example,
    // after "{\"a\"" arrives and no separator is found, searchFrom_ is 4. When ":1}\x1e" arrives,
    // the search resumes at byte 4.
    std::size_t end = buffer_.find(JsonHubProtocol::recordSeparator, std::max(consumed_, searchFrom_));
    if (end == std::string::npos) {
        if (consumed_ > 0) {
            // Drops returned records only when no complete record is left, so each call does at
            // most one erase. Erasing moves the data to the front, which is why consumed_ goes
            // back to 0.
            buffer_.erase(0, consumed_);
            consumed_ = 0;
        }
        searchFrom_ = buffer_.size();
        return std::nullopt;
    }
    // For example, buffer "{}\x1e{" with consumed_ 0 finds end 2 and returns "{}", and consumed_
    // becomes 3. The next call finds no separator, erases 3 bytes and leaves "{" with searchFrom_
    // 1.
    std::string record = buffer_.substr(consumed_, end - consumed_);
    consumed_ = end + 1;
    searchFrom_ = consumed_;
    return record;
}

}  // namespace QuorvaneSignalR
