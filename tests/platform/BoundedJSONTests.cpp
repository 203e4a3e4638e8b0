/*
 * Tests parseBoundedJSON and nestsDeeperThan. parseBoundedJSON turns text into an nlohmann::json
 * value, but it reports tooDeep once nesting passes maxJSONDepth and reports invalid for malformed
 * text. nestsDeeperThan measures the nesting of a value that has already been built. Every
 * successful parse is compared with nlohmann's own parser, so bounding the depth must not change
 * the result.
 */
#include "platform/foundation/BoundedJSON.h"

#include <gtest/gtest.h>

#include <string>

using QuorvanePlatform::JSONParseError;
using QuorvanePlatform::maxJSONDepth;

namespace {

// `levels` arrays inside each other around a number, or objects when `objects` is set.
std::string nested(std::size_t levels, bool objects = false) {
    std::string text;
    // For 3 levels this builds "[[[1]]]", or {"k":{"k":{"k":1}}} when objects is set.
    for (std::size_t i = 0; i < levels; ++i) text += objects ? R"({"k":)" : "[";
    text += "1";
    text.append(levels, objects ? '}' : ']');
    return text;
}

}  // namespace

TEST(BoundedJSON, ParsesUpToTheBoundAndRefusesDeeperAsTooDeep) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<JSONParseError> error;
    };
    // The 70,000-level and 100,000 unclosed-bracket texts must still come back as tooDeep rather
    // than invalid, so depth is caught before the missing closers are seen. The siblings case
    // shows that depth counts along one path, not across the whole document.
    const Case cases[] = {
        {"arrays at the bound", nested(maxJSONDepth), std::nullopt},
        {"objects at the bound", nested(maxJSONDepth, true), std::nullopt},
        {"arrays one deeper", nested(maxJSONDepth + 1), JSONParseError::tooDeep},
        {"objects one deeper", nested(maxJSONDepth + 1, true), JSONParseError::tooDeep},
        {"70,000 levels", nested(70'000), JSONParseError::tooDeep},
        {"unclosed and too deep", std::string(100'000, '['), JSONParseError::tooDeep},
        {"siblings do not add up", "[" + nested(maxJSONDepth - 1) + "," + nested(maxJSONDepth - 1) + "]", std::nullopt},
        {"invalid", "[1,", JSONParseError::invalid},
        {"trailing text", "{} {}", JSONParseError::invalid},
        {"empty", "", JSONParseError::invalid},
        {"scalar", R"("text")", std::nullopt},
    };
    for (const auto& c : cases) {
        auto parsed = QuorvanePlatform::parseBoundedJSON(c.text);
        if (!c.error) {
            ASSERT_TRUE(parsed.has_value()) << c.name;
            EXPECT_EQ(*parsed, nlohmann::json::parse(c.text)) << c.name;
            // A value the parser accepted must also pass the default depth check, so the parser
            // and the measure agree on where the bound lies.
            EXPECT_FALSE(QuorvanePlatform::nestsDeeperThan(*parsed)) << c.name;
        } else {
            ASSERT_FALSE(parsed.has_value()) << c.name;
            EXPECT_EQ(parsed.error(), *c.error) << c.name;
        }
    }
}

TEST(BoundedJSON, MeasuresTheNestingOfBuiltValues) {
    auto value = nlohmann::json::parse(nested(10));
    EXPECT_FALSE(QuorvanePlatform::nestsDeeperThan(value, 10));
    // nested(10) nests 10 deep, so a limit of 10 is not exceeded but 9 is. A scalar has depth 0,
    // and an empty array or object has depth 1.
    EXPECT_TRUE(QuorvanePlatform::nestsDeeperThan(value, 9));
    EXPECT_FALSE(QuorvanePlatform::nestsDeeperThan(nlohmann::json(1), 0));
    EXPECT_TRUE(QuorvanePlatform::nestsDeeperThan(nlohmann::json::array(), 0));
    EXPECT_FALSE(QuorvanePlatform::nestsDeeperThan(nlohmann::json::object(), 1));
}
