/*
 * Exercises CodableHelper, which holds a JSON encoder, decoder and date formatter. The default
 * encoder writes indented JSON with ISO dates and is created once on first use. A replacement
 * formatter reaches the encoder only before that first use, while a replacement encoder takes
 * effect at once. Each client reached through CodableHelperFacade and ConfigurationFacade keeps
 * its own settings. The facades are keyed by the address of a function returning a static
 * ClientContext, hence the two such functions.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "runtime/ClientContext.h"
#include "runtime/JSONEncodable.h"
#include "tests/runtime/TestRecords.h"

namespace {

// Two clients built exactly as the service clients build theirs.
QuorvaneRuntime::ClientContext& firstClient() {
    // A function-local static gives each facade one context, built on the first call and shared by
    // every test.
    static QuorvaneRuntime::ClientContext context("First");
    return context;
}
QuorvaneRuntime::ClientContext& secondClient() {
    static QuorvaneRuntime::ClientContext context("Second");
    return context;
}
using FirstHelper = QuorvaneRuntime::CodableHelperFacade<&firstClient>;
using SecondHelper = QuorvaneRuntime::CodableHelperFacade<&secondClient>;

// Writes every date as a fixed text, to see which formatter a coder uses.
class FixedFormatter : public QuorvaneRuntime::DateFormatter {
public:
    std::optional<std::string> string(QuorvanePlatform::Date) const override { return "fixed"; }
    std::optional<QuorvanePlatform::Date> date(std::string_view text) const override {
        // Reads back only its own output, mapping it to 42 microseconds so that a decode through
        // this formatter is recognisable.
        if (text == "fixed") return QuorvanePlatform::Date::fromMicrosecondsSince1970(42);
        return std::nullopt;
    }
};

std::string text(const QuorvaneRuntime::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The default encoder writes this instant as 2024-05-06T07:08:09.010Z; the second field stays
// absent and is left out of the output.
const testrecords::Stamp stamp{QuorvanePlatform::Date::fromMillisecondsSince1970(1'714'979'289'010), std::nullopt};

}  // namespace

TEST(CodableHelper, DefaultsWritePrettyJSONWithISODatesAndReadTheThreeForms) {
    QuorvaneRuntime::CodableHelper helper;
    auto bytes = helper.encode(stamp);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(text(*bytes), "{\n  \"at\": \"2024-05-06T07:08:09.010Z\"\n}");
    // The full fractional form, whole seconds and a bare date must all decode.
    for (const char* json :
         {R"({"at":"2024-05-06T07:08:09.010Z"})", R"({"at":"2024-05-06T07:08:09Z"})", R"({"at":"2024-05-06"})"}) {
        auto decoded = helper.decode<testrecords::Stamp>(
            std::span(reinterpret_cast<const std::uint8_t*>(json), std::strlen(json)));
        EXPECT_TRUE(decoded.has_value()) << json;
    }
    // Getting the same pointer twice shows the default encoder is created once and then reused.
    EXPECT_EQ(helper.jsonEncoder(), helper.jsonEncoder()) << "defaults are made once";
}

TEST(CodableHelper, DateFormatterAssignedBeforeFirstUseReachesTheDefaultsButNotAfter) {
    QuorvaneRuntime::CodableHelper before;
    before.setDateFormatter(std::make_shared<FixedFormatter>());
    // The formatter was set before any encode, so the lazily made default encoder picks it up.
    EXPECT_EQ(text(*before.encode(stamp)), "{\n  \"at\": \"fixed\"\n}");

    QuorvaneRuntime::CodableHelper after;
    auto original = text(*after.encode(stamp));
    after.setDateFormatter(std::make_shared<FixedFormatter>());
    // Once the default encoder exists it keeps the formatter it was built with, even though
    // dateFormatter() now reports the new one.
    EXPECT_EQ(text(*after.encode(stamp)), original);
    EXPECT_NE(dynamic_cast<const FixedFormatter*>(after.dateFormatter().get()), nullptr);

    auto compact = std::make_shared<QuorvaneRuntime::JSONEncoder>();
    compact->options = {QuorvaneRuntime::DateEncodingStrategy::secondsSinceReferenceDate, nullptr};
    after.setJSONEncoder(compact);
    // The value is seconds since 2001-01-01: 1714979289.01 - 978307200 = 736672089.01, written
    // compactly by the newly assigned encoder.
    EXPECT_EQ(text(*after.encode(stamp)), R"({"at":736672089.01})") << "an assigned encoder applies at once";
}

TEST(CodableHelper, EachClientKeepsItsOwnSettings) {
    auto firstEncoder = FirstHelper::jsonEncoder();
    auto firstDecoder = FirstHelper::jsonDecoder();
    auto firstFormatter = FirstHelper::dateFormatter();

    SecondHelper::setDateFormatter(std::make_shared<FixedFormatter>());
    SecondHelper::setJSONEncoder(std::make_shared<QuorvaneRuntime::JSONEncoder>());
    SecondHelper::setJSONDecoder(std::make_shared<QuorvaneRuntime::JSONDecoder>());
    // Widening the second client's range to 100..600 must leave the first client at its default,
    // which the checks below show runs from 200 to 299.
    QuorvaneRuntime::ConfigurationFacade<&secondClient>::setSuccessfulStatusCodeRange({100, 600});

    EXPECT_EQ(FirstHelper::jsonEncoder(), firstEncoder);
    EXPECT_EQ(FirstHelper::jsonDecoder(), firstDecoder);
    EXPECT_EQ(FirstHelper::dateFormatter(), firstFormatter);
    auto firstRange = QuorvaneRuntime::ConfigurationFacade<&firstClient>::successfulStatusCodeRange();
    EXPECT_TRUE(firstRange.contains(299));
    EXPECT_FALSE(firstRange.contains(300));
    EXPECT_FALSE(firstRange.contains(199));
    EXPECT_TRUE(QuorvaneRuntime::ConfigurationFacade<&secondClient>::successfulStatusCodeRange().contains(300));
}

TEST(CodableHelper, QueryValueIsBase64OfThePrettyJSONAndFollowsTheEncoder) {
    QuorvaneRuntime::CodableHelper helper;
    // The query value is the Base64 of exactly what encode produces, so it changes when the
    // encoder is replaced.
    auto value = QuorvaneRuntime::recordQueryValue(stamp, helper);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, QuorvanePlatform::base64Encode(std::string_view("{\n  \"at\": \"2024-05-06T07:08:09.010Z\"\n}")));

    helper.setJSONEncoder(std::make_shared<QuorvaneRuntime::JSONEncoder>());
    auto compact = QuorvaneRuntime::recordQueryValue(stamp, helper);
    ASSERT_TRUE(compact.has_value());
    EXPECT_NE(*compact, *value);

    testrecords::Sample bad;
    bad.ratio = INFINITY;
    // An infinite double has no JSON form, so the encode fails and the caller gets no value.
    EXPECT_FALSE(QuorvaneRuntime::recordQueryValue(bad, helper).has_value()) << "the caller receives the error";
}

TEST(CodableHelper, SettingsMayChangeWhileOtherThreadsEncode) {
    QuorvaneRuntime::CodableHelper helper;
    std::atomic<bool> stop{false};
    // Replaces the encoder and formatter in a tight loop while the main thread encodes 2000 times;
    // every encode must still succeed.
    std::thread writer([&] {
        while (!stop) {
            helper.setJSONEncoder(std::make_shared<QuorvaneRuntime::JSONEncoder>());
            helper.setDateFormatter(std::make_shared<QuorvaneRuntime::OpenISO8601DateFormatter>());
        }
    });
    for (int i = 0; i < 2000; ++i) ASSERT_TRUE(helper.encode(stamp).has_value());
    stop = true;
    writer.join();
}
