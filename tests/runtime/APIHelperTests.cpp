/*
 * Checks how APIHelper turns optional parameter maps into what a request needs: maps with absent
 * entries removed, header texts, text forms of single values, path items and URL query items. In
 * these tests a list becomes comma-joined text with its absent elements skipped. An enum value
 * becomes its raw text. A result that would be empty comes back as std::nullopt rather than as an
 * empty collection.
 */
#include <gtest/gtest.h>

#include "runtime/APIHelper.h"
#include "tests/runtime/TestRecords.h"

using QuorvaneRuntime::APIHelper;
using QuorvaneRuntime::ParameterValue;
using QuorvaneRuntime::QueryParameter;
using QuorvaneRuntime::URLQueryItem;
using List = ParameterValue::List;

// An all-absent map and an empty map both give std::nullopt; a map is returned only when some
// entry survives, here just "b".
TEST(APIHelper, RejectNilKeepsPresentEntriesAndGivesNoneForNone) {
    EXPECT_FALSE(APIHelper::rejectNil({{"a", std::nullopt}}).has_value());
    EXPECT_FALSE(APIHelper::rejectNil({}).has_value());
    auto kept = APIHelper::rejectNil({{"a", std::nullopt}, {"b", ParameterValue(2)}});
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, (QuorvaneRuntime::Parameters{{"b", ParameterValue(2)}}));
}

TEST(APIHelper, RejectNilHeadersRendersTextsAndJoinsLists) {
    auto headers = APIHelper::rejectNilHeaders({
        {"a", std::nullopt},
        {"b", ParameterValue(List{ParameterValue(1), std::nullopt, ParameterValue(2)})},
        {"c", ParameterValue(true)},
        {"d", ParameterValue(List{})},
        {"e", ParameterValue(testrecords::Mood::deepBlue)},
    });
    // Absent entries are dropped. List b loses its null element to give "1,2", true becomes
    // "true", the empty list d stays as an empty header, and the enum e is written as its raw
    // text.
    EXPECT_EQ(headers, (QuorvaneRuntime::Headers{{"b", "1,2"}, {"c", "true"}, {"d", ""}, {"e", "DeepBlue"}}));
}

// Only booleans are rewritten as text: the integer 0 under "n" stays a number, and a missing map
// stays missing.
TEST(APIHelper, ConvertBoolToStringTouchesOnlyFlags) {
    EXPECT_FALSE(APIHelper::convertBoolToString(std::nullopt).has_value());
    auto converted = APIHelper::convertBoolToString(QuorvaneRuntime::Parameters{{"f", false}, {"n", 0}});
    ASSERT_TRUE(converted.has_value());
    EXPECT_EQ(converted->at("f"), ParameterValue("false"));
    EXPECT_EQ(converted->at("n"), ParameterValue(0));
}

TEST(APIHelper, TextAndPathForms) {
    EXPECT_EQ(APIHelper::convertAnyToString(std::nullopt), std::nullopt);
    EXPECT_EQ(APIHelper::convertAnyToString(ParameterValue("x")), "x");
    EXPECT_EQ(APIHelper::convertAnyToString(ParameterValue(std::int64_t{-42})), "-42");
    EXPECT_EQ(APIHelper::convertAnyToString(ParameterValue(false)), "false");
    EXPECT_EQ(APIHelper::convertAnyToString(ParameterValue(testrecords::Mood::happy)), "Happy");

    // Path items join lists the same way headers do, skipping the null element; a non-list value
    // such as 42 passes through unchanged.
    EXPECT_EQ(APIHelper::mapValueToPathItem(List{ParameterValue("a"), std::nullopt, ParameterValue("b")}),
              ParameterValue("a,b"));
    EXPECT_EQ(APIHelper::mapValueToPathItem(List{}), ParameterValue(""));
    EXPECT_EQ(APIHelper::mapValueToPathItem(ParameterValue(42)), ParameterValue(42));
    EXPECT_EQ(APIHelper::mapValueToPathItem(ParameterValue(testrecords::Mood::deepBlue)), ParameterValue("DeepBlue"));
}

TEST(APIHelper, QueryItemsWithExplodeFlags) {
    using Items = std::vector<URLQueryItem>;
    // Each case carries a name, so a failing expectation reports which case broke.
    struct Case {
        const char* name;
        std::map<std::string, QueryParameter> source;
        std::optional<Items> expected;
    };
    const ParameterValue xy(List{ParameterValue("x"), ParameterValue("y")});
    // Keys come out sorted whatever the source order ("b" was inserted before "a"). An exploded
    // list yields one item per element and an unexploded one yields a single comma-joined item. An
    // exploded empty list adds nothing, so a source with nothing left gives std::nullopt.
    const Case cases[] = {
        {"explodedListSortedAfterA",
         {{"b", {xy, true}}, {"a", {ParameterValue(1), false}}, {"c", {std::nullopt, false}}},
         Items{{"a", "1"}, {"b", "x"}, {"b", "y"}}},
        {"joinedList", {{"b", {xy, false}}, {"a", {ParameterValue(1), false}}}, Items{{"a", "1"}, {"b", "x,y"}}},
        {"emptyListNotExploded", {{"e", {ParameterValue(List{}), false}}}, Items{{"e", ""}}},
        {"emptyListExploded", {{"e", {ParameterValue(List{}), true}}}, std::nullopt},
        {"allAbsent", {{"a", {std::nullopt, true}}}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(APIHelper::mapValuesToQueryItems(c.source), c.expected) << c.name;
}

// The overload without flags treats every list as exploded: elements keep their list order (2,
// then 1), and an empty list contributes no items, leaving std::nullopt.
TEST(APIHelper, QueryItemsWithoutFlagsAlwaysExplode) {
    using Items = std::vector<URLQueryItem>;
    EXPECT_EQ(
        APIHelper::mapValuesToQueryItems(APIHelper::OptionalParameters{{"z", ParameterValue(1)}, {"a", std::nullopt}}),
        (Items{{"z", "1"}}));
    EXPECT_EQ(APIHelper::mapValuesToQueryItems(APIHelper::OptionalParameters{}), std::nullopt);
    EXPECT_EQ(APIHelper::mapValuesToQueryItems(
                  APIHelper::OptionalParameters{{"l", ParameterValue(List{ParameterValue(2), ParameterValue(1)})}}),
              (Items{{"l", "2"}, {"l", "1"}}));
    EXPECT_EQ(APIHelper::mapValuesToQueryItems(APIHelper::OptionalParameters{{"l", ParameterValue(List{})}}),
              std::nullopt);
}
