#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One sentence of a transcript part.
struct TranscriptionSentence {
    std::optional<std::string> text;
    std::optional<std::string> sentiment;
    std::optional<std::int64_t> startTimestamp;
    std::optional<std::int64_t> endTimestamp;
    std::optional<std::string> speaker;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("text", &TranscriptionSentence::text),
            runtime::field("sentiment", &TranscriptionSentence::sentiment),
            runtime::field("startTimestamp", &TranscriptionSentence::startTimestamp),
            runtime::field("endTimestamp", &TranscriptionSentence::endTimestamp),
            runtime::field("speaker", &TranscriptionSentence::speaker)
        };
    }

    bool operator==(const TranscriptionSentence&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
