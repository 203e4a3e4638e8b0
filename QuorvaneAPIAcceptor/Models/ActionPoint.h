/*
 * Holds one action point of an audio recording. All three members are optional, and each is read
 * and written under its own name through the field list.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One action point of a recorded audio file.
struct ActionPoint {
    std::optional<std::string> speaker;
    std::optional<std::string> text;
    // A 64-bit integer whose unit the code does not fix.
    std::optional<std::int64_t> timestamp;

    // Each entry pairs a wire key with a member pointer, and the coding runtime reads and writes
    // the member through that pointer.
    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("speaker", &ActionPoint::speaker),
                          QuorvaneRuntime::field("text", &ActionPoint::text),
                          QuorvaneRuntime::field("timestamp", &ActionPoint::timestamp)};
    }

    // The defaulted comparison compares members in declaration order, and two empty optionals
    // compare equal.
    bool operator==(const ActionPoint&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
