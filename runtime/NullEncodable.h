#pragma once

#include <variant>

#include "runtime/Coding.h"

namespace QuorvaneRuntime {

// How an optional field is written: left out, written as null, or written as the value.
template <typename T>
class NullEncodable {
public:
    static NullEncodable encodeNothing() { return NullEncodable(Nothing{}); }
    static NullEncodable encodeNull() { return NullEncodable(Null{}); }
    static NullEncodable encodeValue(T value) { return NullEncodable(std::move(value)); }

    NullEncodable() = default;

    bool isNothing() const { return std::holds_alternative<Nothing>(state_); }
    bool isNull() const { return std::holds_alternative<Null>(state_); }
    const T* value() const { return std::get_if<T>(&state_); }
    // 0 nothing, 1 null, 2 value.
    std::size_t caseIndex() const { return state_.index(); }

    bool operator==(const NullEncodable&) const = default;

private:
    struct Nothing {
        bool operator==(const Nothing&) const = default;
    };
    struct Null {
        bool operator==(const Null&) const = default;
    };
    explicit NullEncodable(std::variant<Nothing, Null, T> state) : state_(std::move(state)) {}

    std::variant<Nothing, Null, T> state_;
};

namespace coding {

template <typename T>
struct AcceptsNull<NullEncodable<T>> : std::true_type {};

template <typename T>
struct Coder<NullEncodable<T>> {
    static constexpr std::string_view name() { return Coder<T>::name(); }

    // As a record field: nothing leaves the key out, a missing key reads as nothing.
    static bool leavesFieldOut(const NullEncodable<T>& value) { return value.isNothing(); }
    static NullEncodable<T> valueForMissingField() { return NullEncodable<T>::encodeNothing(); }

    static bool encode(const NullEncodable<T>& value, OrderedJSON& output, EncodeContext& context) {
        if (const T* present = value.value()) return Coder<T>::encode(*present, output, context);
        output = nullptr;
        return true;
    }
    // A value of T reads as that value (its own errors are dropped), null as null, anything
    // else as nothing.
    template <typename Json>
    static bool decode(const Json& input, NullEncodable<T>& output, DecodeContext& context) {
        T value{};
        DecodeContext attempt{context.dateStrategy, context.dateFormatter, {}};
        if (!input.is_null() && decodeValue(input, value, attempt)) {
            output = NullEncodable<T>::encodeValue(std::move(value));
        } else {
            output = input.is_null() ? NullEncodable<T>::encodeNull() : NullEncodable<T>::encodeNothing();
        }
        return true;
    }
    static void hash(const NullEncodable<T>& value, Hasher& hasher) {
        hasher.combine(value.caseIndex());
        if (const T* present = value.value()) Coder<T>::hash(*present, hasher);
    }
    static void describe(const NullEncodable<T>& value, std::string& output) {
        if (const T* present = value.value()) {
            Coder<T>::describe(*present, output);
        } else {
            output += value.isNull() ? "null" : "nothing";
        }
    }
};

}  // namespace coding
}  // namespace QuorvaneRuntime
