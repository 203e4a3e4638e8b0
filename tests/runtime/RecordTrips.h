#pragma once

// What the record tests of both service clients share: the JSON fixtures they read, the list of
// records they run one check over, and one record's trip through a client's CodableHelper.

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/Coding.h"
#include "runtime/Record.h"

namespace record_trips {

using nlohmann::ordered_json;

template <typename... Records>
struct RecordList {};

// A fixture file of `directory`, members kept in file order.
inline ordered_json loadFixture(const std::string& directory, const std::string& name) {
    std::ifstream file(directory + "/" + name);
    if (!file) throw std::runtime_error("missing fixture " + name);
    std::stringstream text;
    text << file.rdbuf();
    return ordered_json::parse(text.str());
}

// What one trip gave: the value re-encoded as JSON, or a failure.
struct Trip {
    std::string failure;
    ordered_json encoded;
};

// JSON text through a client's CodableHelper: decoded, encoded, decoded again; both values
// and their hashes must be equal.
template <typename CodableHelper, typename T>
Trip restTrip(const ordered_json& document) {
    auto first = CodableHelper::template decode<T>(document.dump());
    if (!first) return {"decoding failed: " + first.error().description(), {}};
    auto bytes = CodableHelper::encode(*first);
    if (!bytes) return {"encoding failed: " + bytes.error().description(), {}};
    auto encoded = ordered_json::parse(bytes->begin(), bytes->end());
    auto second = CodableHelper::template decode<T>(std::string(bytes->begin(), bytes->end()));
    if (!second) return {"second decoding failed: " + second.error().description(), {}};
    if (!(*first == *second)) return {"values differ after a round trip", {}};
    if (QuorvaneRuntime::hashValue(*first) != QuorvaneRuntime::hashValue(*second))
        return {"hashes differ after a round trip", {}};
    return {"", encoded};
}

// The record's coding keys, in declaration order.
template <typename T>
std::vector<std::string> codingKeyTexts() {
    std::vector<std::string> texts;
    for (auto key : QuorvaneRuntime::CodingKeys<T>::allCases()) texts.emplace_back(key.rawValue());
    return texts;
}

// An object's member names, in its order.
inline std::vector<std::string> memberKeys(const ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

}  // namespace record_trips
