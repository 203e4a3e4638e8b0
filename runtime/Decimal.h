#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/Coding.h"

namespace QuorvaneRuntime {

// An exact decimal number of up to 38 significant digits, travelling as JSON text. It is
// written as plain decimal text (no grouping, no exponent, no rounding), so what is written
// reads back as the same number.
class Decimal {
public:
    static constexpr std::size_t maximumDigits = 38;

    Decimal() = default;
    // "[+-]digits[.digits][e[+-]digits]" with at least one digit; the whole text must match.
    // Texts of more significant digits than a Decimal holds are refused rather than rounded.
    static std::optional<Decimal> fromString(std::string_view text);

    std::string description() const;

    // Numeric equality: 1.50 equals 1.5, -0 equals 0.
    bool operator==(const Decimal&) const = default;

private:
    // value = (negative ? -1 : 1) * digits * 10^exponent; digits has no leading or trailing
    // zeros, and is empty for zero (which is never negative).
    bool negative_ = false;
    std::string digits_;
    std::int32_t exponent_ = 0;
};

namespace coding {

template <>
struct Coder<Decimal> {
    static constexpr std::string_view name() { return "Decimal"; }
    static bool encode(const Decimal& value, OrderedJSON& output, EncodeContext&) {
        output = value.description();
        return true;
    }
    template <typename Json>
    static bool decode(const Json& input, Decimal& output, DecodeContext& context) {
        if (!input.is_string()) return typeMismatch(context, "String", input);
        auto value = Decimal::fromString(input.template get_ref<const std::string&>());
        if (!value) return context.fail(DecodingError::Kind::typeMismatch, "couldn't be converted to a Decimal value");
        output = *value;
        return true;
    }
    static void describeFieldFailure(std::string_view key, DecodeContext& context) {
        if (context.error.kind == DecodingError::Kind::typeMismatch &&
            context.error.debugDescription == "couldn't be converted to a Decimal value") {
            context.error.debugDescription =
                "The key " + std::string(key) + " couldn't be converted to a Decimal value";
        }
    }
    static void hash(const Decimal& value, Hasher& hasher) {
        hasher.combine(std::hash<std::string>{}(value.description()));
    }
    static void describe(const Decimal& value, std::string& output) { output += value.description(); }
};

}  // namespace coding
}  // namespace QuorvaneRuntime
