#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string_view>

#include "runtime/Coding.h"
#include "runtime/JSONTextWriter.h"

namespace QuorvaneRuntime {

// Writes JSON text from a record or another engine value: keys in declaration order, absent
// optionals left out, dates by the options' strategy.
class JSONEncoder {
public:
    EncodingOptions options;
    bool prettyPrinted = false;

    template <typename T>
    std::expected<Bytes, EncodingError> encode(const T& value) const {
        return encodeJSONText(value, options, prettyPrinted ? 2 : -1);
    }

    // JSON text of an already encoded value, compact or pretty by `prettyPrinted`.
    std::expected<Bytes, EncodingError> serialize(const OrderedJSON& json) const;
};

// Reads a record or another engine value from JSON text.
class JSONDecoder {
public:
    DecodingOptions options;

    template <typename T>
    std::expected<T, DecodingError> decode(std::span<const std::uint8_t> data) const {
        auto json = parse(data);
        if (!json) return std::unexpected(std::move(json.error()));
        return decodeJSON<T>(*json, options);
    }
    template <typename T>
    std::expected<T, DecodingError> decode(std::string_view text) const {
        return decode<T>(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }

    // The JSON document in `data`, or a data-corrupted error when it is not valid JSON.
    static std::expected<AnyJSON, DecodingError> parse(std::span<const std::uint8_t> data);
};

}  // namespace QuorvaneRuntime
