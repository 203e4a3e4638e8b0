/*
 * Holds one chunk of raw audio as a hub payload. The members use short names, and all of them are
 * required except sp and d. The bytes are carried as base64 text and decoded into b.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One chunk of raw audio.
struct CoBrowseRawAudioChunkEvent {
    // A required string; the code gives it no fixed set of values.
    std::string tp;
    // Base64 text on the wire.
    QuorvaneRuntime::Bytes b;
    // Value-initialised to 0; no unit is fixed in the code.
    std::int64_t ts{};
    // Keyed "if".
    bool _if{};
    // An optional list of strings, so an absent list and an empty one stay distinct.
    std::optional<std::vector<std::string>> sp;
    std::optional<std::int64_t> d;

    static constexpr auto fields() {
        // The key "if" cannot be a member name, because if is a C++ keyword, so the entry binds
        // that key to _if; every other key equals its member's name.
        return std::tuple{QuorvaneRuntime::field("tp", &CoBrowseRawAudioChunkEvent::tp),
                          QuorvaneRuntime::field("b", &CoBrowseRawAudioChunkEvent::b),
                          QuorvaneRuntime::field("ts", &CoBrowseRawAudioChunkEvent::ts),
                          QuorvaneRuntime::field("if", &CoBrowseRawAudioChunkEvent::_if),
                          QuorvaneRuntime::field("sp", &CoBrowseRawAudioChunkEvent::sp),
                          QuorvaneRuntime::field("d", &CoBrowseRawAudioChunkEvent::d)};
    }

    // Compares the byte contents of b along with the other members.
    bool operator==(const CoBrowseRawAudioChunkEvent&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
