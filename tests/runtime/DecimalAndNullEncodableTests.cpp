/*
 * Checks that Decimal parses decimal text into a value with one canonical plain written form, and
 * that records carry it in JSON as a string. Also checks that NullEncodable keeps an absent key,
 * an explicit null and a value apart. Price is a minimal record whose fields() tuple tells the
 * encoder and decoder its JSON keys.
 */
#include <gtest/gtest.h>

#include "runtime/Decimal.h"
#include "runtime/JSONCoder.h"
#include "runtime/NullEncodable.h"

namespace {

struct Price {
    QuorvaneRuntime::Decimal amount;
    std::optional<QuorvaneRuntime::Decimal> discount;
    QuorvaneRuntime::NullEncodable<std::string> note;

    // Pairs each JSON key with the member it reads from and writes to.
    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("amount", &Price::amount),
                          QuorvaneRuntime::field("discount", &Price::discount),
                          QuorvaneRuntime::field("note", &Price::note)};
    }
    bool operator==(const Price&) const = default;
};

// Calls value() directly, so a text that fails to parse throws here; only valid literals are
// passed in.
QuorvaneRuntime::Decimal decimal(std::string_view text) { return QuorvaneRuntime::Decimal::fromString(text).value(); }

std::string encoded(const Price& price) {
    auto bytes = QuorvaneRuntime::JSONEncoder().encode(price);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "error";
}

}  // namespace

TEST(Decimal, WritesPlainTextThatReadsBackAsTheSameNumber) {
    struct Case {
        const char* text;
        const char* written;
    };
    // Written forms drop trailing zeros, exponents, a leading plus and the sign of zero, and put a
    // 0 before a bare fraction: 1.2e3 becomes 1200 and 5e-3 becomes 0.005. 38 digits is the
    // longest text accepted; the 39-digit one below is refused.
    const Case cases[] = {
        {"12.5", "12.5"},
        {"-0.001", "-0.001"},
        {"1200", "1200"},
        {"1.2e3", "1200"},
        {"12345678.9", "12345678.9"},
        {"1.50", "1.5"},
        {"-0", "0"},
        {".5", "0.5"},
        {"+7", "7"},
        {"5e-3", "0.005"},
        {"12345678901234567890123456789012345678", "12345678901234567890123456789012345678"},
    };
    for (const auto& c : cases) {
        auto value = QuorvaneRuntime::Decimal::fromString(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(value->description(), c.written) << c.text;
        // Parsing the written text must give back an equal value.
        EXPECT_EQ(QuorvaneRuntime::Decimal::fromString(value->description()), value) << c.text;
    }
    for (const char* refused :
         {"", "abc", "12abc", "1,000", "1.2.3", "e5", "1e", "- 1", " 1", "123456789012345678901234567890123456789"}) {
        EXPECT_FALSE(QuorvaneRuntime::Decimal::fromString(refused).has_value()) << '"' << refused << '"';
    }
    EXPECT_EQ(decimal("1.50"), decimal("1.5"));
    // 1.50 and 1.5 compare equal and hash alike, so trailing zeros never split keys in a hashed
    // container.
    EXPECT_EQ(QuorvaneRuntime::hashValue(decimal("1.50")), QuorvaneRuntime::hashValue(decimal("1.5")));
}

TEST(Decimal, TravelsAsTextInRecords) {
    Price price{decimal("12.5"), std::nullopt, {}};
    // The absent discount and the nothing-case note are left out, and the amount is a JSON string,
    // not a number.
    EXPECT_EQ(encoded(price), R"({"amount":"12.5"})");

    auto decoded = QuorvaneRuntime::JSONDecoder().decode<Price>(R"({"amount":"12.5"})");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, price);

    auto number = QuorvaneRuntime::JSONDecoder().decode<Price>(R"({"amount":12.5})");
    // A bare JSON number is refused with typeMismatch, since the decoder accepts a Decimal only as
    // text.
    ASSERT_FALSE(number.has_value());
    EXPECT_EQ(number.error().kind, QuorvaneRuntime::DecodingError::Kind::typeMismatch);

    auto notANumber = QuorvaneRuntime::JSONDecoder().decode<Price>(R"({"amount":"1","discount":"ten"})");
    ASSERT_FALSE(notANumber.has_value());
    EXPECT_EQ(notANumber.error().kind, QuorvaneRuntime::DecodingError::Kind::typeMismatch);
    // The error names the failing key both in the coding path and in the debug text.
    EXPECT_EQ(QuorvaneRuntime::codingPathText(notANumber.error().codingPath), "discount");
    EXPECT_EQ(notANumber.error().debugDescription, "The key discount couldn't be converted to a Decimal value");
}

TEST(NullEncodable, ReadsAndWritesItsThreeCases) {
    using Note = QuorvaneRuntime::NullEncodable<std::string>;
    struct Case {
        const char* json;
        Note expected;
        const char* written;
    };
    // A note of the wrong type (5) decodes as encodeNothing rather than failing, and is then left
    // out when written.
    const Case cases[] = {
        {R"({"amount":"1"})", Note::encodeNothing(), R"({"amount":"1"})"},
        {R"({"amount":"1","note":null})", Note::encodeNull(), R"({"amount":"1","note":null})"},
        {R"({"amount":"1","note":"x"})", Note::encodeValue("x"), R"({"amount":"1","note":"x"})"},
        {R"({"amount":"1","note":5})", Note::encodeNothing(), R"({"amount":"1"})"},
    };
    for (const auto& c : cases) {
        auto decoded = QuorvaneRuntime::JSONDecoder().decode<Price>(c.json);
        ASSERT_TRUE(decoded.has_value()) << c.json;
        EXPECT_EQ(decoded->note, c.expected) << c.json;
        EXPECT_EQ(encoded(*decoded), c.written);
    }
    // Null and nothing hash differently, and an empty string value is not null.
    EXPECT_NE(QuorvaneRuntime::hashValue(Note::encodeNull()), QuorvaneRuntime::hashValue(Note::encodeNothing()));
    EXPECT_NE(Note::encodeValue(""), Note::encodeNull());
}
