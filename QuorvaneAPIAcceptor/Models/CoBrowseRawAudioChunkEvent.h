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
    std::string tp;
    // Base64 text on the wire.
    runtime::Bytes b;
    std::int64_t ts{};
    // Keyed "if".
    bool _if{};
    std::optional<std::vector<std::string>> sp;
    std::optional<std::int64_t> d;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("tp", &CoBrowseRawAudioChunkEvent::tp),
            runtime::field("b", &CoBrowseRawAudioChunkEvent::b),
            runtime::field("ts", &CoBrowseRawAudioChunkEvent::ts),
            runtime::field("if", &CoBrowseRawAudioChunkEvent::_if),
            runtime::field("sp", &CoBrowseRawAudioChunkEvent::sp),
            runtime::field("d", &CoBrowseRawAudioChunkEvent::d)
        };
    }

    bool operator==(const CoBrowseRawAudioChunkEvent&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
