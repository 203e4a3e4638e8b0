#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <expected>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

namespace QuorvaneRuntime {

struct StringRule {
    std::optional<std::int64_t> minLength;
    std::optional<std::int64_t> maxLength;
    // An ICU regular expression, matched case-insensitively anywhere in the text.
    std::optional<std::string> pattern;
};

template <typename T>
struct NumericRule {
    std::optional<T> minimum;
    bool exclusiveMinimum = false;
    std::optional<T> maximum;
    bool exclusiveMaximum = false;
    std::optional<T> multipleOf;
};

struct ArrayRule {
    std::optional<std::int64_t> minItems;
    std::optional<std::int64_t> maxItems;
    bool uniqueItems = false;
};

enum class StringValidationErrorKind { minLength, maxLength, pattern };
enum class NumericValidationErrorKind { minimum, maximum, multipleOf };
enum class ArrayValidationErrorKind { minItems, maxItems, uniqueItems };

// Every limit the checked value broke; never empty.
template <typename Kind>
struct ValidationError {
    std::set<Kind> kinds;
    bool operator==(const ValidationError&) const = default;
};

// A pattern the regular-expression engine refused to compile.
struct PatternError {
    std::string pattern;
    std::string engineError;  // the engine's name for the error, such as U_REGEX_MISSING_CLOSE_BRACKET
    bool operator==(const PatternError&) const = default;
};

using StringValidationFailure = std::variant<ValidationError<StringValidationErrorKind>, PatternError>;

// Checks one value against one rule; gives the value back when every check passes, else one
// error with every kind that failed.
struct Validator {
    // Length counts extended grapheme clusters (what a reader sees as characters).
    static std::expected<std::string, StringValidationFailure> validate(std::string value, const StringRule& rule);

    template <typename T>
        requires std::integral<T> || std::floating_point<T>
    static std::expected<T, ValidationError<NumericValidationErrorKind>> validate(T value, const NumericRule<T>& rule) {
        ValidationError<NumericValidationErrorKind> error;
        if (rule.minimum && (rule.exclusiveMinimum ? *rule.minimum >= value : *rule.minimum > value)) {
            error.kinds.insert(NumericValidationErrorKind::minimum);
        }
        if (rule.maximum && (rule.exclusiveMaximum ? value >= *rule.maximum : value > *rule.maximum)) {
            error.kinds.insert(NumericValidationErrorKind::maximum);
        }
        if (rule.multipleOf && !isMultiple(value, *rule.multipleOf)) {
            error.kinds.insert(NumericValidationErrorKind::multipleOf);
        }
        if (!error.kinds.empty()) return std::unexpected(std::move(error));
        return value;
    }

    template <typename T>
    static std::expected<std::vector<T>, ValidationError<ArrayValidationErrorKind>> validate(std::vector<T> values,
                                                                                             const ArrayRule& rule) {
        ValidationError<ArrayValidationErrorKind> error;
        const auto count = static_cast<std::int64_t>(values.size());
        if (rule.minItems && count < *rule.minItems) error.kinds.insert(ArrayValidationErrorKind::minItems);
        if (rule.maxItems && count > *rule.maxItems) error.kinds.insert(ArrayValidationErrorKind::maxItems);
        if (rule.uniqueItems && std::unordered_set<T>(values.begin(), values.end()).size() < values.size()) {
            error.kinds.insert(ArrayValidationErrorKind::uniqueItems);
        }
        if (!error.kinds.empty()) return std::unexpected(std::move(error));
        return values;
    }

private:
    template <std::integral T>
    static bool isMultiple(T value, T divisor) {
        if (divisor == 0) return value == 0;
        // Every value is a multiple of -1; the remainder of the smallest value by -1 would trap.
        if constexpr (std::is_signed_v<T>) {
            if (divisor == -1) return true;
        }
        return value % divisor == 0;
    }
    template <std::floating_point T>
    static bool isMultiple(T value, T divisor) {
        return std::remainder(value, divisor) == 0;
    }
};

}  // namespace QuorvaneRuntime
