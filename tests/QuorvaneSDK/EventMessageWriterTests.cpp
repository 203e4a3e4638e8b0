#include "QuorvaneSDK/Network/EventMessageWriter.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "QuorvaneAPIAcceptor/Models/CustomerEvent.h"
#include "QuorvaneSDK/Network/PayloadTransport.h"
#include "QuorvaneSDK/Network/ReplayTemplate.h"
#include "platform/foundation/Bundle.h"
#include "runtime/HubCoding.h"
#include "signalr/JsonHubProtocol.h"

using QuorvaneAPIAcceptor::EventType;
using QuorvaneSDK::EventMessageWriter;
using QuorvaneSDK::PayloadTransport;
using QuorvaneSDK::ReplayTemplate;

namespace {

// The payload as it was first carried: the Latin-1 bytes compressed by zlib's one-call
// compress2, each compressed byte as a character; the text itself outside Latin-1.
std::string referencePayload(const std::string& event) {
    auto bytes = PayloadTransport::latin1Bytes(event);
    if (!bytes) return event;
    uLongf length = compressBound(static_cast<uLong>(bytes->size()));
    std::vector<std::uint8_t> compressed(length);
    EXPECT_EQ(compress2(compressed.data(), &length, bytes->data(), bytes->size(), Z_BEST_COMPRESSION), Z_OK);
    compressed.resize(length);
    return PayloadTransport::latin1Text(compressed);
}

// The message the general path writes: the CustomerEvent encoded for the hub, then written as
// an invocation.
std::string referenceMessage(EventType type, const std::string& event, std::int64_t timestampMillis) {
    QuorvaneAPIAcceptor::CustomerEvent customerEvent{std::nullopt, type, referencePayload(event), timestampMillis};
    auto argument = QuorvaneRuntime::encodeHubArgument(customerEvent);
    EXPECT_TRUE(argument);
    auto text = QuorvaneSignalR::JsonHubProtocol::writeInvocation("event", nlohmann::json::array({*argument}));
    EXPECT_TRUE(text);
    return text.value_or("");
}

std::vector<std::uint8_t> noise(std::size_t size, std::uint32_t seed) {
    std::vector<std::uint8_t> bytes(size);
    for (auto& byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(seed >> 24);
    }
    return bytes;
}

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

class EventMessageWriterTest : public ::testing::Test {
protected:
    void TearDown() override { QuorvanePlatform::Bundle::sdk().clearResourceOverrides(); }
    EventMessageWriter writer;
};

}  // namespace

// One writer for every frame, large ones and small ones in turn, so that what a frame leaves in
// the kept buffers must never reach the next. Random JPEG bytes compress into bytes of every
// value: control characters, quotes, backslashes and codes above 0x7F all reach the JSON text.
TEST_F(EventMessageWriterTest, FrameMessagesAreByteForByteWhatTheGeneralPathWrites) {
    struct Case {
        EventType type;
        std::string_view templateName;
        std::vector<std::uint8_t> jpeg;
        std::int64_t eventMillis, sentMillis;
    };
    const Case cases[] = {
        {EventType::rrwebfullsnapshot, ReplayTemplate::fullSnapshot, noise(150'000, 1), 1'700'000'000'000,
         1'700'000'000'001},
        {EventType::rrwebother, ReplayTemplate::incremental, noise(1, 2), 1'700'000'000'002, 1'700'000'000'002},
        {EventType::rrwebother, ReplayTemplate::incremental, noise(80'000, 3), -5, 0},
        {EventType::rrwebother, ReplayTemplate::incremental, {}, 7, 8},
        {EventType::rrwebfullsnapshot, ReplayTemplate::fullSnapshot, noise(2, 4), 9, 10},
        {EventType::rrwebother, ReplayTemplate::incremental, bytesOf(std::string(60'000, 'A')), 11, 12},
    };
    for (const auto& c : cases) {
        auto event = ReplayTemplate::frameEvent(c.templateName, c.jpeg, c.eventMillis);
        ASSERT_TRUE(event);
        auto message = writer.frameMessage(c.type, c.templateName, c.jpeg, c.eventMillis, c.sentMillis);
        ASSERT_TRUE(message) << c.templateName << ", " << c.jpeg.size() << " bytes";
        EXPECT_EQ(*message, referenceMessage(c.type, *event, c.sentMillis))
            << c.templateName << ", " << c.jpeg.size() << " bytes";
    }
}

TEST_F(EventMessageWriterTest, EventTextsAreWrittenAsTheGeneralPathWritesThemLatin1OrNot) {
    const std::string events[] = {
        *ReplayTemplate::metaEvent({390, 844.5}, 1'700'000'000'123),
        R"({"note":"caf)"
        "\u00E9 \u00FF\", \\ \x01\"}",
        R"({"note":"Agent )"
        "\u20AC \U0001F600\"}",
        "",
    };
    for (const auto& event : events) {
        EXPECT_EQ(writer.message(EventType::rrwebmeta, event, 42), referenceMessage(EventType::rrwebmeta, event, 42))
            << event;
    }
}

TEST_F(EventMessageWriterTest, ATemplateOutsideLatin1CarriesTheFilledTextAndAMissingOneNothing) {
    std::string euro = R"({"note":"€ BASE64_JPG_REPLACE","at":TIMESTAMP_REPLACE,"src":"BASE64_JPG_REPLACE"})";
    QuorvanePlatform::Bundle::sdk().overrideResource("rrwebother_template", "json", bytesOf(euro));
    auto jpeg = noise(100, 5);
    auto event = ReplayTemplate::frameEvent(ReplayTemplate::incremental, jpeg, 3);
    ASSERT_TRUE(event);
    EXPECT_EQ(writer.frameMessage(EventType::rrwebother, ReplayTemplate::incremental, jpeg, 3, 4),
              referenceMessage(EventType::rrwebother, *event, 4));

    EXPECT_FALSE(writer.frameMessage(EventType::rrwebother, "no_such_template", jpeg, 3, 4));
}
