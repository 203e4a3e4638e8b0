// Coding a JSON object member by member: lists, maps and decimals under keys, with the record
// engine's rules and error paths.

#include <gtest/gtest.h>

#include "runtime/CaseIterableDefaultsLast.h"
#include "runtime/Decimal.h"
#include "runtime/KeyedContainer.h"
#include "tests/runtime/TestRecords.h"

namespace {

using QuorvaneRuntime::AnyJSON;
using QuorvaneRuntime::Decimal;
using QuorvaneRuntime::DecodingError;
using QuorvaneRuntime::KeyedDecodingContainer;
using QuorvaneRuntime::KeyedEncodingContainer;

// Mood meets the concept; plain types such as int and std::string do not.
static_assert(QuorvaneRuntime::CaseIterableDefaultsLast<testrecords::Mood>);
static_assert(!QuorvaneRuntime::CaseIterableDefaultsLast<int>);
static_assert(!QuorvaneRuntime::CaseIterableDefaultsLast<std::string>);

// value() throws on unparsable text, which only literals reach here.
Decimal decimal(std::string_view text) { return Decimal::fromString(text).value(); }

// Only whether it failed, and how.
template <typename T>
std::expected<void, DecodingError> voided(const std::expected<T, DecodingError>& result) {
    // Dropping the value gives every case the same result type, so cases of different value types
    // fit one function-pointer field.
    if (result) return {};
    return std::unexpected(result.error());
}

KeyedDecodingContainer container(const AnyJSON& object) {
    auto made = KeyedDecodingContainer::make(object);
    EXPECT_TRUE(made.has_value());
    return *made;
}

}  // namespace

TEST(KeyedEncodingContainer, WritesListsMapsAndDecimalsInTheOrderGiven) {
    KeyedEncodingContainer out;
    // The list keeps its given order (3, 1, 2) rather than being sorted.
    ASSERT_TRUE(out.encodeArray(std::vector<std::int64_t>{3, 1, 2}, "ids"));
    // An absent optional writes no key at all, which is why "tags" and "discount" are missing from
    // the dump.
    ASSERT_TRUE(out.encodeArrayIfPresent(std::optional<std::vector<std::string>>(), "tags"));
    ASSERT_TRUE(out.encode(decimal("1234.5678"), "amount"));
    ASSERT_TRUE(out.encodeIfPresent(std::optional<Decimal>(), "discount"));
    // The map takes no key: its members are merged into the object itself, in key order "a" then
    // "b".
    ASSERT_TRUE(out.encodeMapIfPresent(std::optional<std::map<std::string, bool>>({{"b", true}, {"a", false}})));

    // A decimal is plain text (no grouping, no rounding), so it reads back as the same number.
    EXPECT_EQ(out.object().dump(), R"({"ids":[3,1,2],"amount":"1234.5678","a":false,"b":true})");
}

TEST(KeyedEncodingContainer, AValueWithoutJSONFormFailsWithItsPathAndStopsTheMap) {
    KeyedEncodingContainer out;
    auto failed =
        out.encodeMap(std::map<std::string, std::vector<double>>{{"a", {1.0}}, {"b", {2.0, NAN}}, {"c", {3.0}}});
    ASSERT_FALSE(failed);
    EXPECT_EQ(QuorvaneRuntime::codingPathText(failed.error().codingPath), "b[1]");
    EXPECT_EQ(out.object().dump(), R"({"a":[1.0]})");
}

TEST(KeyedDecodingContainer, ReadsWhatIsPresentAndTellsAbsentFromNull) {
    AnyJSON object = AnyJSON::parse(R"({"ids":[3,1,2],"none":null,"amount":"12.5","flag":true,"other":false})");
    auto in = container(object);

    EXPECT_EQ(in.decodeArray<std::int64_t>("ids").value(), (std::vector<std::int64_t>{3, 1, 2}));
    // A missing key gives nullopt for the IfPresent reads, and so does null for decodeIfPresent;
    // decodeArrayIfPresent on null fails instead, as the next test shows.
    EXPECT_EQ(in.decodeArrayIfPresent<std::int64_t>("missing").value(), std::nullopt);
    EXPECT_EQ(in.decode<Decimal>("amount").value(), decimal("12.5"));
    EXPECT_EQ(in.decodeIfPresent<Decimal>("none").value(), std::nullopt);
    EXPECT_EQ(in.decodeIfPresent<Decimal>("missing").value(), std::nullopt);
    // The listed keys are skipped, and every remaining member is decoded as a bool.
    EXPECT_EQ(in.decodeMap<bool>({"ids", "none", "amount"}).value(),
              (std::map<std::string, bool>{{"flag", true}, {"other", false}}));
}

TEST(KeyedDecodingContainer, FailuresNameTheKindAndTheKey) {
    AnyJSON object = AnyJSON::parse(R"({"none":null,"number":12.5,"words":"twelve","list":[1,"x"]})");
    auto in = container(object);
    struct Case {
        const char* what;
        std::expected<void, DecodingError> (*read)(const KeyedDecodingContainer&);
        DecodingError::Kind kind;
        const char* path;
    };
    // A decimal must be JSON text, so the number 12.5 is a type mismatch. A list element's path
    // adds its index. Skipping none, words and list leaves only "number", which is not a string.
    const Case cases[] =
        {
            {"missing key", [](const KeyedDecodingContainer& c) { return voided(c.decode<Decimal>("missing")); },
             DecodingError::Kind::keyNotFound, "missing"},
            {"null list present",
             [](const KeyedDecodingContainer& c) { return voided(c.decodeArrayIfPresent<std::int64_t>("none")); },
             DecodingError::Kind::valueNotFound, "none"},
            {"decimal as a number", [](const KeyedDecodingContainer& c) { return voided(c.decode<Decimal>("number")); },
             DecodingError::Kind::typeMismatch, "number"},
            {"list element",
             [](const KeyedDecodingContainer& c) { return voided(c.decodeArray<std::int64_t>("list")); },
             DecodingError::Kind::typeMismatch, "list[1]"},
            {"map member",
             [](const KeyedDecodingContainer& c) {
        return voided(c.decodeMap<std::string>({"none", "words", "list"}));
             },
             DecodingError::Kind::typeMismatch, "number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto result = c.read(in);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().kind, c.kind) << result.error().description();
        EXPECT_EQ(QuorvaneRuntime::codingPathText(result.error().codingPath), c.path);
    }

    // "twelve" is text but not a decimal, which fails with this message naming the key.
    auto words = in.decode<Decimal>("words");
    ASSERT_FALSE(words);
    EXPECT_EQ(words.error().debugDescription, "The key words couldn't be converted to a Decimal value");
    // An array is not an object, so no keyed container can be made from it.
    EXPECT_FALSE(KeyedDecodingContainer::make(AnyJSON::array()));
}
