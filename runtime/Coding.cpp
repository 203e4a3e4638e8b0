/*
 * Holds the out-of-line parts of the record engine: date writing and reading under the two
 * strategies, a strict UTF-8 check, the search for any-values that have no JSON form, and hashes
 * for doubles and any-values that agree with the engine's equality. The date and text helpers
 * report failures through the context's fail, and callers pass its false return straight up.
 */
#include "runtime/Coding.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace QuorvaneRuntime::coding {
namespace {

// Seconds since the reference date that a date (integer microseconds since 1970) can hold.
constexpr double largestReferenceDateSeconds = 9.0e12;

// A function-local static, built once on first use with thread-safe initialisation. It reads text
// whenever no usable formatter is given, and it writes the text form of dates in descriptions.
const OpenISO8601DateFormatter& isoTextFormatter() {
    static const OpenISO8601DateFormatter formatter;
    return formatter;
}

}  // namespace

bool encodeDate(QuorvanePlatform::Date value, OrderedJSON& output, EncodeContext& context) {
    if (context.dateStrategy == DateEncodingStrategy::formatted) {
        // A formatted strategy without a formatter is an encoding error; it does not silently fall
        // back to seconds.
        if (!context.dateFormatter) return context.fail("No date formatter is set for the formatted date strategy.");
        auto text = context.dateFormatter->string(value);
        if (!text) return context.fail("Unable to encode a date that the date formatter cannot write.");
        output = std::move(*text);
    } else {
        output = value.timeIntervalSinceReferenceDate();
    }
    return true;
}

bool decodeDateFromText(const std::string& text, QuorvanePlatform::Date& output, DecodeContext& context) {
    const DateFormatter* formatter = context.dateFormatter;
    // The context's formatter is used only under the formatted strategy. Otherwise, or when none
    // is set, the static ISO 8601 formatter reads the text.
    if (context.dateStrategy != DateDecodingStrategy::formatted || !formatter) formatter = &isoTextFormatter();
    if (auto date = formatter->date(text)) {
        output = *date;
        return true;
    }
    return context.fail(DecodingError::Kind::dataCorrupted, "Date string does not match format expected by formatter.");
}

bool decodeDateFromNumber(double seconds, QuorvanePlatform::Date& output, DecodeContext& context) {
    // Written as a negated <= so that NaN, for which every comparison is false, is refused along
    // with numbers too large in magnitude.
    if (!(std::fabs(seconds) <= largestReferenceDateSeconds)) {
        return context.fail(DecodingError::Kind::dataCorrupted, "The number is outside the range of dates.");
    }
    output = QuorvanePlatform::Date::fromTimeIntervalSinceReferenceDate(seconds);
    return true;
}

std::size_t hashDouble(double value) {
    // 0 and -0 are equal, so they must hash alike.
    if (value == 0.0) value = 0.0;
    return std::hash<double>{}(value);
}

void describeDouble(double value, std::string& output) {
    char buffer[32];
    // to_chars without a precision writes the shortest text that reads back to the same double,
    // such as 0.1.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    output.append(buffer, result.ptr);
}

void Coder<QuorvanePlatform::Date>::describe(QuorvanePlatform::Date value, std::string& output) {
    // Dates the ISO formatter cannot write are shown as their seconds since the reference date
    // instead.
    if (auto text = isoTextFormatter().string(value)) {
        output += *text;
    } else {
        describeDouble(value.timeIntervalSinceReferenceDate(), output);
    }
}

bool isValidUTF8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Eight ASCII bytes at a time: most texts are mostly ASCII.
        if (i + 8 <= text.size()) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, sizeof word);
            // No byte in the word has its high bit set, so all eight bytes are ASCII.
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t codePoint = 0;
        // The lead byte sets the sequence length and its payload bits. A lone continuation byte
        // (10xxxxxx) or a lead byte for five or more bytes lands in the final else and fails.
        if ((byte & 0xE0) == 0xC0) {
            length = 2;
            codePoint = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3;
            codePoint = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4;
            codePoint = byte & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid.
        if (i + length > text.size()) return false;
        for (std::size_t j = 1; j < length; ++j) {
            auto continuation = static_cast<unsigned char>(text[i + j]);
            if ((continuation & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (continuation & 0x3F);
        }
        // Refuses overlong forms, code points above U+10FFFF and UTF-16 surrogates. For example,
        // C0 80 decodes to 0, which is below the smallest two-byte value 0x80, and ED A0 80
        // decodes to 0xD800, a surrogate.
        constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

bool failInvalidText(EncodeContext& context) {
    return context.fail("Unable to encode a text that is not valid UTF-8.");
}

bool findValueWithoutJSONForm(const AnyJSON& value, CodingPath& path) {
    // Only floating numbers can be NaN or infinite, so integers always have a JSON form.
    if (value.is_number_float()) return !std::isfinite(value.get<double>());
    if (value.is_string()) return !isValidUTF8(value.get_ref<const std::string&>());
    if (value.is_array()) {
        for (std::size_t index = 0; index < value.size(); ++index) {
            if (findValueWithoutJSONForm(value[index], path)) {
                // The path is built outward as the recursion returns, so a bad value at [1]["a"]
                // first gets "a" and then 1 in front, giving the path [1, "a"].
                path.insert(path.begin(), index);
                return true;
            }
        }
    } else if (value.is_object()) {
        for (const auto& [key, element] : value.items()) {
            // A bad key ends the search with the path naming the object that holds it, because the
            // key itself is not added.
            if (!isValidUTF8(key)) return true;
            if (findValueWithoutJSONForm(element, path)) {
                path.insert(path.begin(), key);
                return true;
            }
        }
    }
    return false;
}

std::size_t hashAnyJSON(const AnyJSON& value) {
    Hasher hasher;
    // All three number kinds share one tag, so 1 and 1.0, which compare equal, hash alike.
    hasher.combine(static_cast<std::size_t>(value.is_number() ? AnyJSON::value_t::number_float : value.type()));
    switch (value.type()) {
    case AnyJSON::value_t::boolean: hasher.combine(value.get<bool>() ? 1 : 0); break;
    // Numbers compare by value across integer and floating kinds, so they hash as doubles.
    case AnyJSON::value_t::number_integer:
    case AnyJSON::value_t::number_unsigned:
    case AnyJSON::value_t::number_float: hasher.combine(hashDouble(value.get<double>())); break;
    case AnyJSON::value_t::string:
        hasher.combine(std::hash<std::string_view>{}(value.get_ref<const std::string&>()));
        break;
    case AnyJSON::value_t::array:
        hasher.combine(value.size());
        for (const auto& element : value) hasher.combine(hashAnyJSON(element));
        break;
    case AnyJSON::value_t::object:
        // Members are kept sorted by key, whatever order they were read in.
        hasher.combine(value.size());
        for (const auto& [key, element] : value.items()) {
            hasher.combine(std::hash<std::string_view>{}(key));
            hasher.combine(hashAnyJSON(element));
        }
        break;
    default: break;
    }
    return hasher.state;
}

}  // namespace QuorvaneRuntime::coding
