#pragma once

// Writing and reading a JSON object one member at a time, for code that codes a type of its own
// by hand instead of through a record's field table. Values go through the record engine, so
// its rules and errors hold: a decimal travels as plain text, a missing required key is
// keyNotFound, and every error's path starts with the member's key.

#include <expected>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Coding.h"

namespace QuorvaneRuntime {

class KeyedEncodingContainer {
public:
    explicit KeyedEncodingContainer(EncodingOptions options = {}) : options_(std::move(options)) {}

    // The object written so far, members in the order written.
    const OrderedJSON& object() const { return object_; }

    template <Codable T>
    std::expected<void, EncodingError> encode(const T& value, std::string_view key) {
        auto encoded = encodeJSON(value, options_);
        if (!encoded) {
            encoded.error().codingPath.insert(encoded.error().codingPath.begin(), std::string(key));
            return std::unexpected(std::move(encoded.error()));
        }
        object_[std::string(key)] = std::move(*encoded);
        return {};
    }
    // An absent value writes nothing.
    template <Codable T>
    std::expected<void, EncodingError> encodeIfPresent(const std::optional<T>& value, std::string_view key) {
        if (!value) return {};
        return encode(*value, key);
    }
    // The elements, in order, as a list under `key`.
    template <Codable T>
    std::expected<void, EncodingError> encodeArray(const std::vector<T>& values, std::string_view key) {
        return encode(values, key);
    }
    template <Codable T>
    std::expected<void, EncodingError> encodeArrayIfPresent(const std::optional<std::vector<T>>& values,
                                                            std::string_view key) {
        return encodeIfPresent(values, key);
    }
    // Each value under its own key; stops at the first that has no JSON form.
    template <Codable T>
    std::expected<void, EncodingError> encodeMap(const std::map<std::string, T>& values) {
        for (const auto& [key, value] : values) {
            if (auto written = encode(value, key); !written) return written;
        }
        return {};
    }
    template <Codable T>
    std::expected<void, EncodingError> encodeMapIfPresent(const std::optional<std::map<std::string, T>>& values) {
        if (!values) return {};
        return encodeMap(*values);
    }

private:
    EncodingOptions options_;
    OrderedJSON object_ = OrderedJSON::object();
};

// Reads the members of `object`, which must outlive the container.
class KeyedDecodingContainer {
public:
    // Fails with typeMismatch unless `input` is a JSON object.
    static std::expected<KeyedDecodingContainer, DecodingError> make(const AnyJSON& input,
                                                                     DecodingOptions options = {}) {
        if (!input.is_object()) {
            coding::DecodeContext context{options.dateStrategy, options.dateFormatter.get(), {}};
            coding::typeMismatch(context, "Dictionary", input);
            return std::unexpected(std::move(context.error));
        }
        return KeyedDecodingContainer(input, std::move(options));
    }

    bool contains(std::string_view key) const { return object_->contains(key); }

    // A missing key is keyNotFound, null is valueNotFound unless T takes null.
    template <Codable T>
    std::expected<T, DecodingError> decode(std::string_view key) const {
        auto found = object_->find(key);
        if (found == object_->end()) {
            return std::unexpected(DecodingError{DecodingError::Kind::keyNotFound,
                                                 {std::string(key)},
                                                 "No value associated with key \"" + std::string(key) + "\"."});
        }
        return decodeMember<T>(*found, key);
    }
    // Absent or null gives nothing.
    template <Codable T>
    std::expected<std::optional<T>, DecodingError> decodeIfPresent(std::string_view key) const {
        auto found = object_->find(key);
        if (found == object_->end() || found->is_null()) return std::optional<T>();
        auto value = decodeMember<T>(*found, key);
        if (!value) return std::unexpected(std::move(value.error()));
        return std::optional<T>(std::move(*value));
    }
    template <Codable T>
    std::expected<std::vector<T>, DecodingError> decodeArray(std::string_view key) const {
        return decode<std::vector<T>>(key);
    }
    // A missing key gives nothing; a key whose value is null fails like decodeArray.
    template <Codable T>
    std::expected<std::optional<std::vector<T>>, DecodingError> decodeArrayIfPresent(std::string_view key) const {
        if (!contains(key)) return std::optional<std::vector<T>>();
        auto values = decodeArray<T>(key);
        if (!values) return std::unexpected(std::move(values.error()));
        return std::optional<std::vector<T>>(std::move(*values));
    }
    // Every member but the excluded ones, each read as T; the first failure is the result.
    template <Codable T>
    std::expected<std::map<std::string, T>, DecodingError> decodeMap(
        const std::set<std::string>& excludedKeys = {}) const {
        std::map<std::string, T> values;
        for (const auto& [key, member] : object_->items()) {
            if (excludedKeys.contains(key)) continue;
            auto value = decodeMember<T>(member, key);
            if (!value) return std::unexpected(std::move(value.error()));
            values.emplace(key, std::move(*value));
        }
        return values;
    }

private:
    KeyedDecodingContainer(const AnyJSON& object, DecodingOptions options)
        : object_(&object), options_(std::move(options)) {}

    template <Codable T>
    std::expected<T, DecodingError> decodeMember(const AnyJSON& member, std::string_view key) const {
        coding::DecodeContext context{options_.dateStrategy, options_.dateFormatter.get(), {}};
        T value{};
        if (coding::decodeValue(member, value, context)) return value;
        if constexpr (requires { coding::Coder<T>::describeFieldFailure(key, context); }) {
            if (context.error.codingPath.empty()) coding::Coder<T>::describeFieldFailure(key, context);
        }
        context.prepend(std::string(key));
        return std::unexpected(std::move(context.error));
    }

    const AnyJSON* object_;
    DecodingOptions options_;
};

}  // namespace QuorvaneRuntime
