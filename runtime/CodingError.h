#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace QuorvaneRuntime {

// One step of the path to a value inside a JSON document: a member key or a list position.
using CodingPathElement = std::variant<std::string, std::size_t>;
using CodingPath = std::vector<CodingPathElement>;

// The path as text, for example `meeting.participants[2].name`.
std::string codingPathText(const CodingPath& path);

// Why a JSON value could not be read as the requested type. The path leads from the top-level
// value to the failing value; for `keyNotFound` and `valueNotFound` it ends with the key itself.
struct DecodingError {
    enum class Kind { keyNotFound, valueNotFound, typeMismatch, dataCorrupted };

    Kind kind = Kind::dataCorrupted;
    CodingPath codingPath;
    std::string debugDescription;

    // Kind, path and debug description on one line. Never contains text taken from the input.
    std::string description() const;

    bool operator==(const DecodingError&) const = default;
};

std::string_view toString(DecodingError::Kind kind);

// Why a value could not be written as JSON: a value without a JSON form (a number that is not
// finite, a text that is not UTF-8, an enumeration value outside its table).
struct EncodingError {
    CodingPath codingPath;
    std::string debugDescription;

    std::string description() const;

    bool operator==(const EncodingError&) const = default;
};

}  // namespace QuorvaneRuntime
