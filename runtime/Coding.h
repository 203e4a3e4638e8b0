/*
 * Each value type gets a Coder specialisation with name, encode, decode, hash and describe.
 * Containers, optionals and records call their elements' coders, so one call recurses through a
 * whole value. Encoding writes ordered JSON, while decoding accepts either nlohmann flavour
 * through its Json parameter. A failure stores one error in the context and returns false, and
 * every enclosing container or record puts its index or key at the front of the coding path as
 * that false travels outward. The free functions at the end build a context from options and turn
 * its error into std::expected.
 */
#pragma once

// The record engine: JSON encoding and decoding, hashing and textual description of records
// (runtime/Record.h), enumerations with wire texts (runtime/WireEnum.h) and the value types
// they hold. Equality is the records' own defaulted operator==.

#include <cmath>
#include <cstdint>
#include <expected>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/foundation/Base64.h"
#include "platform/foundation/BoundedJSON.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Hasher.h"
#include "runtime/CodingError.h"
#include "runtime/DateFormatter.h"
#include "runtime/Record.h"
#include "runtime/WireEnum.h"

namespace QuorvaneRuntime {

// How dates are written: the hub road writes seconds since 2001-01-01T00:00:00Z as a JSON
// number; the REST road writes text through a date formatter.
enum class DateEncodingStrategy { secondsSinceReferenceDate, formatted };

// How dates are read: the hub road reads that number and, so that one date sent as ISO 8601
// text does not fail a whole hub message, also the text forms of OpenISO8601DateFormatter;
// the REST road reads text through a date formatter only.
enum class DateDecodingStrategy { secondsSinceReferenceDateOrISO8601Text, formatted };

// Defaults to the hub road's seconds. The formatter is borrowed as a raw pointer for one
// encodeJSON call, so these options must outlive that call.
struct EncodingOptions {
    DateEncodingStrategy dateStrategy = DateEncodingStrategy::secondsSinceReferenceDate;
    // Used by the formatted strategy; must be set with it.
    std::shared_ptr<const DateFormatter> dateFormatter;
};

// Defaults to reading seconds or ISO text. The formatter is consulted only under the formatted
// strategy; when it is null there, text is read with the built-in ISO 8601 formatter instead.
struct DecodingOptions {
    DateDecodingStrategy dateStrategy = DateDecodingStrategy::secondsSinceReferenceDateOrISO8601Text;
    std::shared_ptr<const DateFormatter> dateFormatter;
};

// The JSON type records are written to: members keep their declaration order.
using OrderedJSON = nlohmann::ordered_json;
// An any-value field holds a nlohmann::json: objects compare equal whatever their member order.
using AnyJSON = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

namespace coding {

// Per-call state for one encode: the strategy and formatter copied from the options, plus the
// single error the first failure leaves.
struct EncodeContext {
    DateEncodingStrategy dateStrategy;
    const DateFormatter* dateFormatter;
    EncodingError error;

    // Replaces the error with an empty path and returns false, so callers can write return
    // context.fail(...); enclosing levels then add their keys.
    bool fail(std::string description) {
        error = EncodingError{{}, std::move(description)};
        return false;
    }
};

// Per-call state for one decode, shaped like EncodeContext but with a decoding error that carries
// a kind.
struct DecodeContext {
    DateDecodingStrategy dateStrategy;
    const DateFormatter* dateFormatter;
    DecodingError error;

    bool fail(DecodingError::Kind kind, std::string description) {
        error = DecodingError{kind, {}, std::move(description)};
        return false;
    }
    // Called while a failure unwinds, so the path is built only when decoding fails.
    bool prepend(CodingPathElement element) {
        // Inserts at the front because outer levels are reached after inner ones. For example, a
        // bad element 2 of field "items" first gives the path [2] and then ["items", 2].
        error.codingPath.insert(error.codingPath.begin(), std::move(element));
        return false;
    }
};

using QuorvanePlatform::Hasher;

// Is tested in this order because is_number covers integer, unsigned and floating kinds. Every
// kind not matched earlier is reported as an object.
template <typename Json>
std::string_view foundKind(const Json& value) {
    if (value.is_null()) return "null";
    if (value.is_boolean()) return "a boolean";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a string";
    if (value.is_array()) return "an array";
    return "an object";
}

// For example, a text where a Bool is expected gives "Expected to decode Bool but found a string
// instead."
template <typename Json>
bool typeMismatch(DecodeContext& context, std::string_view expected, const Json& found) {
    return context.fail(
        DecodingError::Kind::typeMismatch,
        "Expected to decode " + std::string(expected) + " but found " + std::string(foundKind(found)) + " instead.");
}

// Every value type the engine handles has a Coder with encode, decode, hash and describe.
template <typename T>
struct Coder;

// Types whose decoding accepts a JSON null itself (any-values, optionals); for every other type
// a null is a value-not-found error.
template <typename T>
struct AcceptsNull : std::bool_constant<std::is_same_v<T, AnyJSON> || isOptional<T>> {};
template <typename T>
inline constexpr bool acceptsNull = AcceptsNull<T>::value;

// Checks for null once here, so individual coders need not. For example, a null where an Int64 is
// expected fails as valueNotFound with "Expected Int64 value but found null instead."
template <typename T, typename Json>
bool decodeValue(const Json& input, T& output, DecodeContext& context) {
    if constexpr (!acceptsNull<T>) {
        if (input.is_null()) {
            return context.fail(DecodingError::Kind::valueNotFound,
                                "Expected " + std::string(Coder<T>::name()) + " value but found null instead.");
        }
    }
    return Coder<T>::decode(input, output, context);
}

bool isValidUTF8(std::string_view text);
bool failInvalidText(EncodeContext& context);

// Encoding refuses text that is not valid UTF-8 with an encoding error. Decoding takes any JSON
// string as it stands.
template <>
struct Coder<std::string> {
    static constexpr std::string_view name() { return "String"; }
    // Validation runs before assignment, so output is untouched on failure.
    static bool encode(const std::string& value, OrderedJSON& output, EncodeContext& context) {
        if (!isValidUTF8(value)) return failInvalidText(context);
        output = value;
        return true;
    }
    template <typename Json>
    static bool decode(const Json& input, std::string& output, DecodeContext& context) {
        if (!input.is_string()) return typeMismatch(context, name(), input);
        output = input.template get_ref<const std::string&>();
        return true;
    }
    static void hash(const std::string& value, Hasher& hasher) { hasher.combine(std::hash<std::string_view>{}(value)); }
    static void describe(const std::string& value, std::string& output) {
        output += '"';
        output += value;
        output += '"';
    }
};

template <>
struct Coder<bool> {
    static constexpr std::string_view name() { return "Bool"; }
    static bool encode(bool value, OrderedJSON& output, EncodeContext&) {
        output = value;
        return true;
    }
    template <typename Json>
    static bool decode(const Json& input, bool& output, DecodeContext& context) {
        if (!input.is_boolean()) return typeMismatch(context, name(), input);
        output = input.template get<bool>();
        return true;
    }
    // Writes 1 or 0 into the hash.
    static void hash(bool value, Hasher& hasher) { hasher.combine(value ? 1 : 0); }
    static void describe(bool value, std::string& output) { output += value ? "true" : "false"; }
};

// Integers: a JSON number whose value is integral and fits the type; anything else that is a
// number is data corrupted (never silently truncated or wrapped).
template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Coder<T> {
    static constexpr std::string_view name() { return std::is_signed_v<T> ? "Int64" : "UInt64"; }
    static bool encode(T value, OrderedJSON& output, EncodeContext&) {
        output = value;
        return true;
    }
    template <typename Json>
    static bool decode(const Json& input, T& output, DecodeContext& context) {
        // nlohmann stores non-negative integers as unsigned, so this branch sees them first. For
        // an int8_t, 200 exceeds 127 and fails rather than wrapping.
        if (input.is_number_unsigned()) {
            auto value = input.template get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                return doesNotFit(context, std::to_string(value));
            }
            output = static_cast<T>(value);
            return true;
        }
        if (input.is_number_integer()) {
            auto value = input.template get<std::int64_t>();
            // cmp_less and cmp_greater compare signed and unsigned values by their mathematical
            // value, so -1 into a uint32_t fails instead of becoming 4294967295.
            if (std::cmp_less(value, std::numeric_limits<T>::min()) ||
                std::cmp_greater(value, std::numeric_limits<T>::max())) {
                return doesNotFit(context, std::to_string(value));
            }
            output = static_cast<T>(value);
            return true;
        }
        // A floating number is accepted only when it is finite, integral and in range. So 3.0
        // becomes 3, while 3.5, NaN or infinity fail as data corrupted.
        if (input.is_number_float()) {
            double value = input.template get<double>();
            // The bounds are powers of two, exact in a double. Both are exclusive: an integer text
            // just beyond the smallest value is read as a double equal to it.
            constexpr double lower = static_cast<double>(std::numeric_limits<T>::min());
            // Computed as twice (max / 2 + 1) so the sum never overflows T. For int32_t, that is 2
            // × 1073741824 = 2147483648.0, which refuses 2147483648.0 and accepts 2147483647.0.
            constexpr double upper = 2.0 * static_cast<double>(std::numeric_limits<T>::max() / 2 + 1);
            // For unsigned types the lower bound is 0 and is itself allowed. For signed types it
            // is excluded, so -2147483648.0 fails for int32_t.
            const bool belowRange = std::is_signed_v<T> ? value <= lower : value < lower;
            if (!std::isfinite(value) || std::trunc(value) != value || belowRange || value >= upper) {
                // The number is shown as JSON text, so the message reads, for example, "Parsed
                // JSON number <3.5> does not fit in Int64."
                return doesNotFit(context, nlohmann::json(value).dump());
            }
            output = static_cast<T>(value);
            return true;
        }
        return typeMismatch(context, name(), input);
    }
    static void hash(T value, Hasher& hasher) { hasher.combine(std::hash<T>{}(value)); }
    static void describe(T value, std::string& output) { output += std::to_string(value); }

private:
    // Every range or integrality failure of an integer is reported as data corrupted, never as a
    // type mismatch.
    static bool doesNotFit(DecodeContext& context, const std::string& number) {
        return context.fail(DecodingError::Kind::dataCorrupted,
                            "Parsed JSON number <" + number + "> does not fit in " + std::string(name()) + ".");
    }
};

std::size_t hashDouble(double value);
void describeDouble(double value, std::string& output);

template <>
struct Coder<double> {
    static constexpr std::string_view name() { return "Double"; }
    static bool encode(double value, OrderedJSON& output, EncodeContext& context) {
        // NaN and infinities have no JSON number form, so they fail instead of being written.
        if (!std::isfinite(value)) return context.fail("Unable to encode a non-finite Double directly in JSON.");
        output = value;
        return true;
    }
    template <typename Json>
    static bool decode(const Json& input, double& output, DecodeContext& context) {
        // Integer JSON numbers are accepted too and converted to double.
        if (!input.is_number()) return typeMismatch(context, name(), input);
        output = input.template get<double>();
        return true;
    }
    // Goes through hashDouble, so 0.0 and -0.0, which compare equal, hash alike.
    static void hash(double value, Hasher& hasher) { hasher.combine(hashDouble(value)); }
    static void describe(double value, std::string& output) { describeDouble(value, output); }
};

bool encodeDate(QuorvanePlatform::Date value, OrderedJSON& output, EncodeContext& context);
bool decodeDateFromText(const std::string& text, QuorvanePlatform::Date& output, DecodeContext& context);
bool decodeDateFromNumber(double seconds, QuorvanePlatform::Date& output, DecodeContext& context);

template <>
struct Coder<QuorvanePlatform::Date> {
    static constexpr std::string_view name() { return "Date"; }
    static bool encode(QuorvanePlatform::Date value, OrderedJSON& output, EncodeContext& context) {
        return encodeDate(value, output, context);
    }
    template <typename Json>
    static bool decode(const Json& input, QuorvanePlatform::Date& output, DecodeContext& context) {
        // The REST road accepts only text, and the mismatch message names String as the expected
        // kind.
        if (context.dateStrategy == DateDecodingStrategy::formatted) {
            if (!input.is_string()) return typeMismatch(context, "String", input);
            return decodeDateFromText(input.template get_ref<const std::string&>(), output, context);
        }
        // The hub road takes a number as seconds or a string as ISO text. Anything else is
        // reported as a mismatch against Double.
        if (input.is_number()) return decodeDateFromNumber(input.template get<double>(), output, context);
        if (input.is_string()) return decodeDateFromText(input.template get_ref<const std::string&>(), output, context);
        return typeMismatch(context, "Double", input);
    }
    static void hash(QuorvanePlatform::Date value, Hasher& hasher) {
        hasher.combine(std::hash<QuorvanePlatform::Date>{}(value));
    }
    // Defined out of line: it shows ISO text, or the seconds when the formatter cannot write the
    // date.
    static void describe(QuorvanePlatform::Date value, std::string& output);
};

// Bytes travel as strict standard base64 text.
template <>
struct Coder<Bytes> {
    static constexpr std::string_view name() { return "Data"; }
    static bool encode(const Bytes& value, OrderedJSON& output, EncodeContext&) {
        // Every byte sequence has a base64 form, so this never fails.
        output = QuorvanePlatform::base64Encode(value);
        return true;
    }
    template <typename Json>
    static bool decode(const Json& input, Bytes& output, DecodeContext& context) {
        if (!input.is_string()) return typeMismatch(context, "String", input);
        // Text that base64Decode rejects fails as data corrupted, not as a type mismatch.
        auto bytes = QuorvanePlatform::base64Decode(input.template get_ref<const std::string&>());
        if (!bytes) {
            return context.fail(DecodingError::Kind::dataCorrupted, "Encountered Data is not valid Base64.");
        }
        output = std::move(*bytes);
        return true;
    }
    static void hash(const Bytes& value, Hasher& hasher) {
        hasher.combine(
            std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(value.data()), value.size())));
    }
    // Shows only the count, for example "3 bytes".
    static void describe(const Bytes& value, std::string& output) { output += std::to_string(value.size()) + " bytes"; }
};

// Any JSON value, held as read. Numbers that are not finite and texts that are not UTF-8
// have no JSON form.
bool findValueWithoutJSONForm(const AnyJSON& value, CodingPath& path);
std::size_t hashAnyJSON(const AnyJSON& value);

template <>
struct Coder<AnyJSON> {
    static constexpr std::string_view name() { return "JSON value"; }
    static bool encode(const AnyJSON& value, OrderedJSON& output, EncodeContext& context) {
        // Copying and writing recurse once per level: deeper values are refused first.
        if (QuorvanePlatform::nestsDeeperThan(value)) {
            return context.fail("Unable to encode a JSON value nested deeper than " +
                                std::to_string(QuorvanePlatform::maxJSONDepth) + " levels.");
        }
        CodingPath path;
        if (findValueWithoutJSONForm(value, path)) {
            // The failure is set first, and then its empty path is replaced with the location the
            // scan found, for example ["a", 0].
            context.fail("Unable to encode a non-finite number or a text that is not UTF-8 in JSON.");
            context.error.codingPath = std::move(path);
            return false;
        }
        output = OrderedJSON(value);
        return true;
    }
    template <typename Json>
    static bool decode(const Json& input, AnyJSON& output, DecodeContext&) {
        // Copies any input, null included. When the input is ordered JSON, the copy keeps object
        // members sorted by key, because AnyJSON holds objects in a std::map.
        output = AnyJSON(input);
        return true;
    }
    static void hash(const AnyJSON& value, Hasher& hasher) { hasher.combine(hashAnyJSON(value)); }
    static void describe(const AnyJSON& value, std::string& output) {
        // Dumps on one line with no indentation. The replace handler substitutes invalid UTF-8
        // instead of throwing.
        output += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

template <typename T>
struct Coder<std::optional<T>> {
    static constexpr std::string_view name() { return Coder<T>::name(); }
    // An empty optional here becomes a JSON null, but record fields that are empty optionals are
    // left out entirely by the record coder.
    static bool encode(const std::optional<T>& value, OrderedJSON& output, EncodeContext& context) {
        if (!value) {
            output = nullptr;
            return true;
        }
        return Coder<T>::encode(*value, output, context);
    }
    template <typename Json>
    static bool decode(const Json& input, std::optional<T>& output, DecodeContext& context) {
        if (input.is_null()) {
            output.reset();
            return true;
        }
        // Decodes through decodeValue on T, so T's null rule and coder apply, and T must be
        // default-constructible.
        T value{};
        if (!decodeValue(input, value, context)) return false;
        output = std::move(value);
        return true;
    }
    static void hash(const std::optional<T>& value, Hasher& hasher) {
        // The presence flag keeps an empty optional and one holding a value that adds nothing to
        // the hash apart.
        hasher.combine(value ? 1 : 0);
        if (value) Coder<T>::hash(*value, hasher);
    }
    static void describe(const std::optional<T>& value, std::string& output) {
        if (value) {
            Coder<T>::describe(*value, output);
        } else {
            output += "nil";
        }
    }
};

template <typename T>
struct Coder<std::vector<T>> {
    static constexpr std::string_view name() { return "Array"; }
    // On failure the element's index goes at the front of the path. For example, a bad third
    // element yields [2, ...].
    static bool encode(const std::vector<T>& value, OrderedJSON& output, EncodeContext& context) {
        output = OrderedJSON::array();
        // Reserves the array's storage so pushing the elements does not reallocate.
        output.get_ref<OrderedJSON::array_t&>().reserve(value.size());
        for (std::size_t index = 0; index < value.size(); ++index) {
            OrderedJSON element;
            if (!Coder<T>::encode(value[index], element, context)) {
                context.error.codingPath.insert(context.error.codingPath.begin(), index);
                return false;
            }
            output.push_back(std::move(element));
        }
        return true;
    }
    template <typename Json>
    static bool decode(const Json& input, std::vector<T>& output, DecodeContext& context) {
        if (!input.is_array()) return typeMismatch(context, name(), input);
        // Cleared first so a reused output holds only this input's elements. After a failure it
        // keeps the elements decoded so far, and decodeJSON discards it.
        output.clear();
        output.reserve(input.size());
        std::size_t index = 0;
        for (const auto& element : input) {
            T value{};
            // prepend returns false, so the index is added and the failure is returned in one
            // step.
            if (!decodeValue(element, value, context)) return context.prepend(index);
            output.push_back(std::move(value));
            ++index;
        }
        return true;
    }
    static void hash(const std::vector<T>& value, Hasher& hasher) {
        // The size prefix marks where each nested list ends, so [[1, 2], []] and [[1], [2]] feed
        // different sequences to the hasher.
        hasher.combine(value.size());
        for (const auto& element : value) Coder<T>::hash(element, hasher);
    }
    static void describe(const std::vector<T>& value, std::string& output) {
        output += '[';
        for (std::size_t index = 0; index < value.size(); ++index) {
            if (index > 0) output += ", ";
            Coder<T>::describe(value[index], output);
        }
        output += ']';
    }
};

// A map's entries are sorted by key, so its hash does not depend on the order they were read in.
template <typename T>
struct Coder<std::map<std::string, T>> {
    static constexpr std::string_view name() { return "Dictionary"; }
    // Keys come out of the std::map in sorted order, and that is the member order written.
    static bool encode(const std::map<std::string, T>& value, OrderedJSON& output, EncodeContext& context) {
        output = OrderedJSON::object();
        output.template get_ref<OrderedJSON::object_t&>().reserve(value.size());
        for (const auto& [key, element] : value) {
            // A key that is not valid UTF-8 fails without adding the key to the path.
            if (!isValidUTF8(key)) return failInvalidText(context);
            OrderedJSON encoded;
            if (!Coder<T>::encode(element, encoded, context)) {
                context.error.codingPath.insert(context.error.codingPath.begin(), key);
                return false;
            }
            output.emplace(key, std::move(encoded));
        }
        return true;
    }
    template <typename Json>
    static bool decode(const Json& input, std::map<std::string, T>& output, DecodeContext& context) {
        if (!input.is_object()) return typeMismatch(context, name(), input);
        output.clear();
        // Members are read in the input's order, and the map then keeps them sorted by key.
        for (auto it = input.begin(); it != input.end(); ++it) {
            T value{};
            if (!decodeValue(it.value(), value, context)) return context.prepend(it.key());
            output.insert_or_assign(it.key(), std::move(value));
        }
        return true;
    }
    static void hash(const std::map<std::string, T>& value, Hasher& hasher) {
        hasher.combine(value.size());
        for (const auto& [key, element] : value) {
            hasher.combine(std::hash<std::string_view>{}(key));
            Coder<T>::hash(element, hasher);
        }
    }
    static void describe(const std::map<std::string, T>& value, std::string& output) {
        output += '[';
        bool first = true;
        for (const auto& [key, element] : value) {
            if (!first) output += ", ";
            first = false;
            output += '"' + key + "\": ";
            Coder<T>::describe(element, output);
        }
        // An empty map is described as "[:]", and a filled one as ["a": 1, "b": 2].
        output += value.empty() ? ":]" : "]";
    }
};

template <WireEnum Enum>
struct Coder<Enum> {
    static constexpr std::string_view name() { return typeName<Enum>(); }
    static bool encode(Enum value, OrderedJSON& output, EncodeContext& context) {
        // findCase returns null for a value outside the enumeration's case table, and encoding
        // then fails.
        const auto* entry = findCase(value);
        if (!entry) return context.fail("The value is not a case of " + std::string(name()) + ".");
        output = entry->text;
        return true;
    }
    template <typename Json>
    static bool decode(const Json& input, Enum& output, DecodeContext& context) {
        if (input.is_string()) {
            if (auto value = fromString<Enum>(input.template get_ref<const std::string&>())) {
                output = *value;
                return true;
            }
            return context.fail(DecodingError::Kind::dataCorrupted,
                                "Cannot initialize " + std::string(name()) + " from an invalid String value.");
        }
        // Only enumerations with readsIntegerCodes accept numbers. The number goes through the
        // Int64 coder, so 2.0 reads as code 2, 2.5 fails as data corrupted, and any other
        // non-string fails as a mismatch against Int64.
        if constexpr (readsIntegerCodes<Enum>()) {
            std::int64_t code = 0;
            if (!Coder<std::int64_t>::decode(input, code, context)) return false;
            if (auto value = fromIntegerCode<Enum>(code)) {
                output = *value;
                return true;
            }
            return context.fail(
                DecodingError::Kind::dataCorrupted,
                "Cannot initialize " + std::string(name()) + " from invalid Int64 value " + std::to_string(code) + ".");
        } else {
            return typeMismatch(context, "String", input);
        }
    }
    // Hashes the text toString gives, so the hash matches the description that follows.
    static void hash(Enum value, Hasher& hasher) { hasher.combine(std::hash<std::string_view>{}(toString(value))); }
    static void describe(Enum value, std::string& output) {
        output += '.';
        output += toString(value);
    }
};

// A record: a JSON object with one member per present field, in declaration order.
template <Record T>
struct Coder<T> {
    // Uses the record's own type name, which also opens its description.
    static constexpr std::string_view name() { return typeName<T>(); }

    static bool encode(const T& value, OrderedJSON& output, EncodeContext& context) {
        output = OrderedJSON::object();
        // Room for every member up front: growing the member list would copy the members
        // written so far (their keys are const), large texts included.
        output.template get_ref<OrderedJSON::object_t&>().reserve(std::tuple_size_v<decltype(T::fields())>);
        // Each field lambda returns false on failure and true otherwise, and the result of
        // forEachField is returned as the encode result.
        return forEachField<T>([&](const auto& field) {
            const auto& member = value.*(field.member);
            using Member = std::remove_cvref_t<decltype(member)>;
            OrderedJSON encoded;
            bool written = true;
            if constexpr (isOptional<Member>) {
                // An empty optional field is left out of the object instead of being written as
                // null.
                if (!member) return true;
                written = Coder<typename Member::value_type>::encode(*member, encoded, context);
            } else if constexpr (requires { Coder<Member>::leavesFieldOut(member); }) {
                if (Coder<Member>::leavesFieldOut(member)) return true;
                written = Coder<Member>::encode(member, encoded, context);
            } else {
                written = Coder<Member>::encode(member, encoded, context);
            }
            if (!written) {
                // The field's key goes at the front of the path the member's coder left, for
                // example ["items", 2].
                context.error.codingPath.insert(context.error.codingPath.begin(), std::string(field.key));
                return false;
            }
            // Fields are written in the order forEachField visits them, which the ordered JSON
            // keeps.
            output.emplace(field.key, std::move(encoded));
            return true;
        });
    }

    template <typename Json>
    static bool decode(const Json& input, T& output, DecodeContext& context) {
        if (!input.is_object()) return typeMismatch(context, name(), input);
        return forEachField<T>([&](const auto& field) {
            auto& member = output.*(field.member);
            using Member = std::remove_cvref_t<decltype(member)>;
            // Members are looked up by key, so the input's member order and any unknown members
            // are ignored.
            auto found = input.find(field.key);
            if constexpr (isOptional<Member>) {
                // A missing key and an explicit null both leave an optional field empty.
                if (found == input.end() || found->is_null()) {
                    member.reset();
                    return true;
                }
                typename Member::value_type value{};
                if (!decodeValue(*found, value, context)) {
                    return failField<typename Member::value_type>(field.key, context);
                }
                member = std::move(value);
                return true;
            } else {
                // A coder may supply valueForMissingField so that an absent key takes that value.
                // A present null still reaches the null check below.
                if constexpr (requires { Coder<Member>::valueForMissingField(); }) {
                    if (found == input.end()) {
                        member = Coder<Member>::valueForMissingField();
                        return true;
                    }
                }
                // A missing required key fails as keyNotFound with the key as the whole path.
                if (found == input.end()) {
                    context.fail(DecodingError::Kind::keyNotFound,
                                 "No value associated with key CodingKeys(stringValue: \"" + std::string(field.key) +
                                     "\", intValue: nil).");
                    return context.prepend(std::string(field.key));
                }
                // The null case is handled here instead of in decodeValue, so failField and any
                // coder rewording are skipped, and the message names the member's coder.
                if (found->is_null() && !acceptsNull<Member>) {
                    context.fail(DecodingError::Kind::valueNotFound,
                                 "Expected " + std::string(Coder<Member>::name()) + " value but found null instead.");
                    return context.prepend(std::string(field.key));
                }
                if (!decodeValue(*found, member, context)) return failField<Member>(field.key, context);
                return true;
            }
        });
    }

    // Adds the field's key to the path of a failure; a coder may also reword its own failure
    // with the key (decimals do).
    template <typename Member>
    static bool failField(std::string_view key, DecodeContext& context) {
        // The rewording applies only while the path is empty, meaning the failure came from this
        // member itself and not from a value nested inside it.
        if constexpr (requires { Coder<Member>::describeFieldFailure(key, context); }) {
            if (context.error.codingPath.empty()) Coder<Member>::describeFieldFailure(key, context);
        }
        return context.prepend(std::string(key));
    }

    static void hash(const T& value, Hasher& hasher) {
        // Every field is hashed, including empty optionals and fields marked secret.
        forEachField<T>([&](const auto& field) {
            const auto& member = value.*(field.member);
            Coder<std::remove_cvref_t<decltype(member)>>::hash(member, hasher);
            return true;
        });
    }

    static void describe(const T& value, std::string& output) {
        output += name();
        output += '(';
        bool first = true;
        forEachField<T>([&](const auto& field) {
            if (!first) output += ", ";
            first = false;
            output += field.key;
            output += ": ";
            // Secret fields keep their key but show <redacted> in place of their value.
            if (field.secret) {
                output += "<redacted>";
                return true;
            }
            const auto& member = value.*(field.member);
            Coder<std::remove_cvref_t<decltype(member)>>::describe(member, output);
            return true;
        });
        output += ')';
    }
};

}  // namespace coding

// A type the engine can encode and decode.
template <typename T>
concept Codable = requires { coding::Coder<T>::name(); };

// Writes a value (record, list, map, scalar) as JSON. Fails only for a value without JSON form.
template <typename T>
std::expected<OrderedJSON, EncodingError> encodeJSON(const T& value, const EncodingOptions& options) {
    // The formatter is borrowed from the options for this call only. The error starts empty and is
    // filled by the first failure.
    coding::EncodeContext context{options.dateStrategy, options.dateFormatter.get(), {}};
    OrderedJSON output;
    // On failure the partly written output is dropped, and only the error is returned.
    if (!coding::Coder<T>::encode(value, output, context)) return std::unexpected(std::move(context.error));
    return output;
}

// Reads a value from JSON (nlohmann::json or nlohmann::ordered_json). The whole value or an error.
template <typename T, typename Json>
std::expected<T, DecodingError> decodeJSON(const Json& input, const DecodingOptions& options) {
    coding::DecodeContext context{options.dateStrategy, options.dateFormatter.get(), {}};
    // T is value-initialised first, so every decodable type must be default-constructible.
    T output{};
    // Goes through decodeValue so a top-level null meets the same rule as a nested one.
    if (!coding::decodeValue(input, output, context)) return std::unexpected(std::move(context.error));
    return output;
}

// A hash of every field in declaration order; equal values hash alike.
template <typename T>
std::size_t hashValue(const T& value) {
    // A fresh hasher per call, so equal values always start from the same state.
    coding::Hasher hasher;
    coding::Coder<T>::hash(value, hasher);
    return hasher.state;
}

// A text for logs: `TypeName(key: value, ...)`; absent fields show as nil, bytes by their size.
template <typename T>
std::string describe(const T& value) {
    std::string output;
    coding::Coder<T>::describe(value, output);
    return output;
}

// Hash functor for unordered containers of records or other engine values.
struct Hash {
    // Accepts any type with a Coder, so one functor serves every element type of an unordered
    // container.
    template <typename T>
    std::size_t operator()(const T& value) const {
        return hashValue(value);
    }
};

}  // namespace QuorvaneRuntime

// Every record is hashable through the engine.
template <QuorvaneRuntime::Record T>
struct std::hash<T> {
    // Defers to hashValue, so it agrees with Hash for the same record.
    std::size_t operator()(const T& value) const { return QuorvaneRuntime::hashValue(value); }
};
