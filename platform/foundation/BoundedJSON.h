#pragma once

#include <cstddef>
#include <expected>
#include <string_view>

#include <nlohmann/json.hpp>

namespace QuorvanePlatform {

// How deep JSON from the network may nest. Copying, comparing and writing a JSON value recurse
// once per level, so anything deeper could exhaust a thread's stack; real documents stay far
// below this.
inline constexpr std::size_t maxJSONDepth = 256;

enum class JSONParseError { invalid, tooDeep };

// The JSON document in `text`, refused when it is not valid JSON or when its arrays and objects
// nest deeper than `maxDepth` levels. The parse stops at the first level too deep, so a hostile
// document costs no more than its size.
std::expected<nlohmann::json, JSONParseError> parseBoundedJSON(std::string_view text,
                                                               std::size_t maxDepth = maxJSONDepth);

// Whether `value`'s arrays and objects nest deeper than `maxDepth` levels; recurses at most
// `maxDepth` + 1 levels, whatever the value's depth.
bool nestsDeeperThan(const nlohmann::json& value, std::size_t maxDepth = maxJSONDepth);

}  // namespace QuorvanePlatform
