/*
 * Tests JsonHubProtocol framing and parsing and the RecordReader splitter. Writers must produce
 * exact bytes ending in the 0x1e record separator: the handshake, ping, close, and invocations
 * equal to a compact ordered dump of type, target and arguments. Parsers must accept valid
 * handshake responses and messages and must reject malformed ones with an error value rather than
 * an exception. The RecordReader tests feed one stream in chunks of several sizes and expect the
 * same records each time.
 */
#include "signalr/JsonHubProtocol.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using QuorvaneSignalR::HubError;
using QuorvaneSignalR::JsonHubProtocol;
using QuorvaneSignalR::RecordReader;

// U+0000 to U+00FF, each as its UTF-8 encoding.
std::string everyLatin1Character() {
    std::string text;
    for (int code = 0; code <= 0xFF; ++code) {
        // Code points below 0x80 are one byte, and the rest take two UTF-8 bytes: 0xE9 gives
        // 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
        if (code < 0x80) {
            text.push_back(static_cast<char>(code));
        } else {
            text.push_back(static_cast<char>(0xC0 | (code >> 6)));
            text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return text;
}

TEST(JsonHubProtocol, HandshakeRequestIsExactBytes) {
    EXPECT_EQ(JsonHubProtocol::handshakeRequest(), "{\"protocol\":\"json\",\"version\":1}\x1e");
}

TEST(JsonHubProtocol, HandshakeResponses) {
    // An empty object is a successful handshake. An error field becomes handshakeFailed carrying
    // the server's text. Non-JSON and a non-object are refused too.
    EXPECT_TRUE(JsonHubProtocol::parseHandshakeResponse("{}").has_value());
    auto refused =
        JsonHubProtocol::parseHandshakeResponse(R"({"error":"Requested protocol 'json' is not available."})");
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().kind, HubError::Kind::handshakeFailed);
    EXPECT_NE(refused.error().description().find("is not available"), std::string::npos);
    EXPECT_FALSE(JsonHubProtocol::parseHandshakeResponse("not json").has_value());
    EXPECT_FALSE(JsonHubProtocol::parseHandshakeResponse("[]").has_value());
}

TEST(JsonHubProtocol, InvocationCarriesNoInvocationId) {
    // The timestamp exceeds 32 bits, so the expected text checks that it is written whole.
    auto text = JsonHubProtocol::writeInvocation("activity", nlohmann::json::array({1700000000000}));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, "{\"type\":1,\"target\":\"activity\",\"arguments\":[1700000000000]}\x1e");
}

TEST(JsonHubProtocol, InvocationTextIsTheCompactDumpOfTheMessage) {
    // The cases are a 70000-character payload, a target holding a quote and a newline that need
    // escapes, every Latin-1 character beside each JSON kind, and an empty target with no
    // arguments.
    const std::pair<std::string, nlohmann::json> cases[] = {
        {"event",
         nlohmann::json::array({{{"type", "Rrweb"}, {"payload", std::string(70000, 'Q')}, {"timestamp", 1.5e9}}})},
        {"t\u00e9\"\n", nlohmann::json::array({everyLatin1Character(), nullptr, false, -3, nlohmann::json::array(),
                                               nlohmann::json::object()})},
        {"", nlohmann::json::array()},
    };
    for (const auto& [target, arguments] : cases) {
        // ordered_json keeps insertion order, so the expected dump lists type, target and
        // arguments in the same order the writer must use.
        nlohmann::ordered_json message;
        message["type"] = 1;
        message["target"] = target;
        message["arguments"] = arguments;
        auto text = JsonHubProtocol::writeInvocation(target, arguments);
        ASSERT_TRUE(text.has_value()) << text.error().description();
        EXPECT_EQ(*text, message.dump() + "\x1e");
    }
}

TEST(JsonHubProtocol, EveryCharacterIsEscapedOrKeptAndNeverARawSeparator) {
    std::string payload = everyLatin1Character();
    auto text = JsonHubProtocol::writeInvocation("event", nlohmann::json::array({payload}));
    ASSERT_TRUE(text.has_value());
    // The first 0x1e being the last byte means the payload's own U+001E was escaped and cannot end
    // the record early.
    EXPECT_EQ(text->find('\x1e'), text->size() - 1) << "only the final separator";
    for (std::size_t i = 0; i + 1 < text->size(); ++i) {
        // Every byte before the separator must be 0x20 or above; the unsigned cast keeps UTF-8
        // bytes from 0x80 up from reading as negative.
        EXPECT_GE(static_cast<unsigned char>((*text)[i]), 0x20) << "raw control byte at " << i;
    }
    // The separator is stripped first, because parseMessage takes a single record.
    auto message = JsonHubProtocol::parseMessage(std::string_view(*text).substr(0, text->size() - 1));
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->arguments.at(0).get<std::string>(), payload);
}

TEST(JsonHubProtocol, InvalidArgumentsAreReportedNotThrown) {
    auto notArray = JsonHubProtocol::writeInvocation("x", nlohmann::json::object());
    ASSERT_FALSE(notArray.has_value());
    EXPECT_EQ(notArray.error().kind, HubError::Kind::encodingFailed);
    // The bytes \xff\xfe are not valid UTF-8; the test requires an encodingFailed error value, not
    // an exception.
    auto badUtf8 = JsonHubProtocol::writeInvocation("x", nlohmann::json::array({"\xff\xfe"}));
    ASSERT_FALSE(badUtf8.has_value());
    EXPECT_EQ(badUtf8.error().kind, HubError::Kind::encodingFailed);
}

TEST(JsonHubProtocol, ParsesTheMessageKinds) {
    auto invocation =
        JsonHubProtocol::parseMessage(R"({"type":1,"target":"stateUpdated","arguments":[{"a":1}],"invocationId":"7"})");
    ASSERT_TRUE(invocation.has_value());
    EXPECT_EQ(invocation->type, 1);
    EXPECT_EQ(invocation->target, "stateUpdated");
    EXPECT_EQ(invocation->arguments, nlohmann::json::parse(R"([{"a":1}])"));
    EXPECT_EQ(invocation->invocationId, "7");

    auto close = JsonHubProtocol::parseMessage(R"({"type":7,"error":"boom","allowReconnect":true})");
    ASSERT_TRUE(close.has_value());
    EXPECT_EQ(close->error, "boom");
    EXPECT_TRUE(close->allowReconnect);

    auto completion = JsonHubProtocol::parseMessage(R"({"type":3,"invocationId":"1","result":2})");
    ASSERT_TRUE(completion.has_value());
    EXPECT_EQ(completion->type, 3);

    // Rejected inputs: empty, truncated, an array, no type, a string type, an invocation with no
    // target, and one with no arguments.
    for (const char* bad : {"", "{", "[]", R"({"target":"x"})", R"({"type":"1"})", R"({"type":1,"arguments":[]})",
                            R"({"type":1,"target":"x"})"}) {
        EXPECT_FALSE(JsonHubProtocol::parseMessage(bad).has_value()) << bad;
    }
}

TEST(JsonHubProtocol, WritesPingAndClose) {
    EXPECT_EQ(JsonHubProtocol::writePing(), "{\"type\":6}\x1e");
    // Optional fields appear only when set: allowReconnect is left out when false, and error is
    // left out when absent.
    EXPECT_EQ(JsonHubProtocol::writeClose("bye", false), "{\"type\":7,\"error\":\"bye\"}\x1e");
    EXPECT_EQ(JsonHubProtocol::writeClose(std::nullopt, true), "{\"type\":7,\"allowReconnect\":true}\x1e");
}

TEST(RecordReader, SplitsRecordsWhateverTheChunking) {
    // Two separators in a row give an empty record, which is kept rather than skipped.
    const std::string stream = "{\"type\":6}\x1e{\"a\":\"b\"}\x1e\x1e{\"c\":1}\x1e";
    const std::vector<std::string> expected{"{\"type\":6}", "{\"a\":\"b\"}", "", "{\"c\":1}"};
    // Chunks of 1, 2 and 5 bytes and the whole stream cut records and separators at different
    // points; substr clamps the short last chunk.
    for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{5}, stream.size()}) {
        RecordReader reader;
        std::vector<std::string> records;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            reader.append(std::string_view(stream).substr(at, chunk));
            while (auto record = reader.next()) records.push_back(*record);
        }
        EXPECT_EQ(records, expected) << "chunk " << chunk;
        EXPECT_FALSE(reader.hasPartialRecord());
    }
}

TEST(RecordReader, HoldsAPartialRecordUntilItsSeparator) {
    RecordReader reader;
    reader.append("{\"type\":");
    EXPECT_FALSE(reader.next().has_value());
    EXPECT_TRUE(reader.hasPartialRecord());
    // One append can finish a record and start the next; next yields only the finished one and
    // keeps the rest buffered.
    reader.append("6}\x1e{\"ty");
    EXPECT_EQ(reader.next(), "{\"type\":6}");
    EXPECT_FALSE(reader.next().has_value());
    reader.append("pe\":6}\x1e");
    EXPECT_EQ(reader.next(), "{\"type\":6}");
}

}  // namespace
