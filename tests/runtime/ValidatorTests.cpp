/*
 * Runs Validator::validate over string, integer, floating-point and array rules. Each result
 * becomes the set of rule kinds it broke, with an empty set for success, and is compared with the
 * row's expected set. Most tests are tables whose rows carry a name, so a failing EXPECT_EQ shows
 * which row broke. One test covers a pattern that does not compile: it fails with a separate
 * PatternError that carries the regex engine's message instead of any kinds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/Validator.h"

using QuorvaneRuntime::ArrayValidationErrorKind;
using QuorvaneRuntime::NumericValidationErrorKind;
using QuorvaneRuntime::StringValidationErrorKind;
using QuorvaneRuntime::Validator;

namespace {

// On success it also checks that the validated string comes back unchanged and returns an empty
// set. On failure it takes the kinds from the string-error alternative of the error variant. A
// PatternError here fails the test and yields an empty set.
std::set<StringValidationErrorKind> stringKinds(const std::string& value, const QuorvaneRuntime::StringRule& rule) {
    auto result = Validator::validate(value, rule);
    if (result) {
        EXPECT_EQ(*result, value);
        return {};
    }
    // get_if gives null when the variant holds the other alternative, the pattern error, rather
    // than a string ValidationError.
    const auto* error = std::get_if<QuorvaneRuntime::ValidationError<StringValidationErrorKind>>(&result.error());
    EXPECT_NE(error, nullptr) << "unexpected pattern error";
    return error ? error->kinds : std::set<StringValidationErrorKind>{};
}

// Numeric errors are not a variant, so the kinds are read straight from error(). The value
// returned on success is not checked.
template <typename T>
std::set<NumericValidationErrorKind> numericKinds(T value, const QuorvaneRuntime::NumericRule<T>& rule) {
    auto result = Validator::validate(value, rule);
    if (result) return {};
    return result.error().kinds;
}

}  // namespace

TEST(Validator, TextRules) {
    using K = StringValidationErrorKind;
    // "ab👍🏽c": four characters, one of them an emoji with a skin-tone modifier.
    const std::string emoji =
        "ab\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"
        "c";
    // A null pattern means the rule has no pattern. An expected set left empty means the row must
    // pass.
    struct Case {
        const char* name;
        std::string value;
        std::optional<std::int64_t> minLength;
        std::optional<std::int64_t> maxLength;
        const char* pattern;
        std::set<K> expected;
    };
    // A named nullopt lets each row write none for an unset bound inside the brace initializer.
    const std::nullopt_t none = std::nullopt;
    // Length counts whole characters: the emoji with its modifier counts once, and e plus a
    // combining accent counts as 1. Every broken rule is reported, so "1" breaks both minLength
    // and the pattern. The pattern is matched case-insensitively and may match anywhere, so "12ab"
    // passes [a-z]+ and fails only the anchored form. A minimum above the maximum is not refused:
    // "abcde" against 6 and 4 simply breaks both.
    const Case cases[] = {
        {"graphemeLengthFits", emoji, 4, 4, nullptr, {}},
        {"graphemeLengthTooLong", emoji, none, 3, nullptr, {K::maxLength}},
        {"combiningMarkIsOneCharacter", "e\xCC\x81", 1, 1, nullptr, {}},
        {"tooShortAndNoMatch", "1", 3, none, "[a-z]+", {K::minLength, K::pattern}},
        {"caseInsensitive", "ABC", none, none, "[a-z]+", {}},
        {"unanchored", "12ab", none, none, "[a-z]+", {}},
        {"anchored", "12ab", none, none, "^[a-z]+$", {K::pattern}},
        {"bothBounds", "abcde", 6, 4, nullptr, {K::minLength, K::maxLength}},
        {"noLimits", "anything", none, none, nullptr, {}},
    };
    for (const auto& c : cases) {
        // The pattern starts unset and is assigned only when the row gives one, because a null
        // char pointer cannot become a std::string.
        QuorvaneRuntime::StringRule rule{c.minLength, c.maxLength, std::nullopt};
        if (c.pattern) rule.pattern = c.pattern;
        EXPECT_EQ(stringKinds(c.value, rule), c.expected) << c.name;
    }
}

// "x" is shorter than the minimum of 5, yet the result is a PatternError and not a minLength kind.
// A pattern that does not compile therefore replaces every other outcome.
TEST(Validator, PatternThatDoesNotCompileIsTheEnginesError) {
    auto result = Validator::validate("x", QuorvaneRuntime::StringRule{5, std::nullopt, "[a-"});
    ASSERT_FALSE(result.has_value());
    const auto* error = std::get_if<QuorvaneRuntime::PatternError>(&result.error());
    ASSERT_NE(error, nullptr);
    EXPECT_FALSE(error->engineError.empty());
}

// Rule fields in brace order are minimum, exclusive minimum, maximum, exclusive maximum,
// multipleOf. For example, {5, true, {}, false, {}} means "greater than 5".
TEST(Validator, IntegerRules) {
    using K = NumericValidationErrorKind;
    using Rule = QuorvaneRuntime::NumericRule<std::int64_t>;
    // Dividing the smallest int64 by -1 would overflow, so the smallestByMinusOne row checks that
    // this value still counts as a multiple of -1.
    constexpr auto smallest = std::numeric_limits<std::int64_t>::min();
    struct Case {
        const char* name;
        std::int64_t value;
        Rule rule;
        std::set<K> expected;
    };
    // For integers a multipleOf of 0 accepts only 0, so 7 fails. A negative value passes when it
    // divides evenly: -9 with 3. In "everythingBroken", 7 is below 8, above 6 and odd, so all
    // three kinds come back together.
    const Case cases[] = {
        {"minimumIncluded", 5, {5, false, {}, false, {}}, {}},
        {"minimumExcluded", 5, {5, true, {}, false, {}}, {K::minimum}},
        {"maximumIncluded", 9, {{}, false, 9, false, {}}, {}},
        {"maximumExcluded", 9, {{}, false, 9, true, {}}, {K::maximum}},
        {"zeroIsAMultipleOfZero", 0, {{}, false, {}, false, 0}, {}},
        {"sevenIsNotAMultipleOfZero", 7, {{}, false, {}, false, 0}, {K::multipleOf}},
        {"smallestByMinusOne", smallest, {{}, false, {}, false, -1}, {}},
        {"smallestByTwo", smallest, {{}, false, {}, false, 2}, {}},
        {"negativeMultiple", -9, {{}, false, {}, false, 3}, {}},
        {"everythingBroken", 7, {8, false, 6, false, 2}, {K::minimum, K::maximum, K::multipleOf}},
        {"noLimits", 123, {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(numericKinds(c.value, c.rule), c.expected) << c.name;
}

TEST(Validator, FloatingPointRules) {
    using K = NumericValidationErrorKind;
    using Rule = QuorvaneRuntime::NumericRule<double>;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double value;
        Rule rule;
        std::set<K> expected;
    };
    // 1.5 is three half steps, so it passes, while 1.2 is not a whole number of halves. Unlike the
    // integer case, a floating multipleOf of 0.0 rejects even 0.0. NaN compares false against both
    // exclusive bounds, so it breaks neither, but it always fails multipleOf.
    const Case cases[] = {
        {"halfSteps", 1.5, {{}, false, {}, false, 0.5}, {}},
        {"notAHalfStep", 1.2, {{}, false, {}, false, 0.5}, {K::multipleOf}},
        {"multipleOfZero", 0.0, {{}, false, {}, false, 0.0}, {K::multipleOf}},
        {"nanBreaksNoBound", nan, {0.0, true, 1.0, true, {}}, {}},
        {"nanBreaksMultipleOf", nan, {{}, false, {}, false, 1.0}, {K::multipleOf}},
    };
    for (const auto& c : cases) EXPECT_EQ(numericKinds(c.value, c.rule), c.expected) << c.name;
}

TEST(Validator, ArrayRules) {
    using K = ArrayValidationErrorKind;
    // On success the lambda also checks that the validated vector equals the input.
    auto kinds = [](std::vector<std::string> values, QuorvaneRuntime::ArrayRule rule) {
        auto result = Validator::validate(values, rule);
        if (result) {
            EXPECT_EQ(*result, values);
            return std::set<K>{};
        }
        return result.error().kinds;
    };
    // The array rule's fields are minItems, maxItems and uniqueItems. Duplicates are reported only
    // when uniqueItems is true. A minimum of 2 with a maximum of 0 lets a single item break both.
    EXPECT_EQ(kinds({"a", "b", "c"}, {3, 3, true}), std::set<K>{});
    EXPECT_EQ(kinds({"a", "a"}, {std::nullopt, std::nullopt, true}), std::set<K>{K::uniqueItems});
    EXPECT_EQ(kinds({"a", "a"}, {std::nullopt, std::nullopt, false}), std::set<K>{});
    EXPECT_EQ(kinds({"a"}, {2, 0, false}), (std::set<K>{K::minItems, K::maxItems}));
}
