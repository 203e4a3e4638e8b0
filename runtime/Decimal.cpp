/*
 * Parses decimal text into a normalised sign, digit string and power of ten, and writes that form
 * back as plain decimal text. fromString collects the digits of the integer and fraction parts
 * into one string and lowers the exponent once per fraction digit. It then adds any written
 * exponent and strips leading and trailing zeros, so equal numbers end with equal fields.
 */
#include "runtime/Decimal.h"

namespace QuorvaneRuntime {
namespace {

// The normalised exponent must lie in -128...127; a text whose value needs a power outside this
// range is refused.
constexpr std::int32_t largestExponent = 127;
constexpr std::int32_t smallestExponent = -128;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<Decimal> Decimal::fromString(std::string_view text) {
    std::size_t position = 0;
    bool negative = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        negative = text[position] == '-';
        ++position;
    }
    std::string digits;
    std::int64_t exponent = 0;
    bool sawDigit = false;
    while (position < text.size() && isDigit(text[position])) {
        digits += text[position++];
        sawDigit = true;
    }
    if (position < text.size() && text[position] == '.') {
        ++position;
        while (position < text.size() && isDigit(text[position])) {
            digits += text[position++];
            // Each fraction digit shifts the value one place down: "12.5" gives digits "125" with
            // exponent -1.
            --exponent;
            sawDigit = true;
        }
    }
    if (!sawDigit) return std::nullopt;
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        ++position;
        bool negativeExponent = false;
        if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
            negativeExponent = text[position] == '-';
            ++position;
        }
        std::int64_t written = 0;
        bool sawExponentDigit = false;
        while (position < text.size() && isDigit(text[position])) {
            // Exponent digits beyond this bound are still consumed but no longer added, so a long
            // run of digits cannot overflow the exponent.
            if (written < 100'000) written = written * 10 + (text[position] - '0');
            ++position;
            sawExponentDigit = true;
        }
        if (!sawExponentDigit) return std::nullopt;
        exponent += negativeExponent ? -written : written;
    }
    if (position != text.size()) return std::nullopt;

    auto firstNonZero = digits.find_first_not_of('0');
    // All digits zero, "-0.00" included, gives the default zero, which is never negative.
    if (firstNonZero == std::string::npos) return Decimal{};
    digits.erase(0, firstNonZero);
    auto lastNonZero = digits.find_last_not_of('0');
    // Each stripped trailing zero raises the exponent by one: "-12.500e1" has digits "12500" and
    // exponent -3+1 = -2, and ends as "125" with exponent 0, that is -125.
    exponent += static_cast<std::int64_t>(digits.size() - 1 - lastNonZero);
    digits.erase(lastNonZero + 1);
    if (digits.size() > maximumDigits || exponent > largestExponent || exponent < smallestExponent) return std::nullopt;

    Decimal value;
    value.negative_ = negative;
    value.digits_ = std::move(digits);
    value.exponent_ = static_cast<std::int32_t>(exponent);
    return value;
}

std::string Decimal::description() const {
    if (digits_.empty()) return "0";
    std::string text = negative_ ? "-" : "";
    // A non-negative exponent becomes trailing zeros: "125" with exponent 2 gives "12500".
    if (exponent_ >= 0) {
        text += digits_;
        text.append(static_cast<std::size_t>(exponent_), '0');
        return text;
    }
    const auto fractionDigits = static_cast<std::size_t>(-exponent_);
    // All digits fall after the point: "5" with exponent -3 gives "0.005".
    if (fractionDigits >= digits_.size()) {
        text += "0.";
        text.append(fractionDigits - digits_.size(), '0');
        text += digits_;
    } else {
        // Otherwise the point splits the digits: "125" with exponent -1 gives "12.5".
        text += digits_.substr(0, digits_.size() - fractionDigits);
        text += '.';
        text += digits_.substr(digits_.size() - fractionDigits);
    }
    return text;
}

}  // namespace QuorvaneRuntime
