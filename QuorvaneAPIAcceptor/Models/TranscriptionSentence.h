/*
 * Holds one sentence of a transcript part: its text, a sentiment string, its start and end
 * timestamps as 64-bit integers, and a speaker. Every member is optional.
 */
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
    // Sentiment is a plain string here, not an enum, so any string value fits.
    std::optional<std::string> sentiment;
    std::optional<std::int64_t> startTimestamp;
    std::optional<std::int64_t> endTimestamp;
    std::optional<std::string> speaker;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("text", &TranscriptionSentence::text),
                          QuorvaneRuntime::field("sentiment", &TranscriptionSentence::sentiment),
                          QuorvaneRuntime::field("startTimestamp", &TranscriptionSentence::startTimestamp),
                          QuorvaneRuntime::field("endTimestamp", &TranscriptionSentence::endTimestamp),
                          QuorvaneRuntime::field("speaker", &TranscriptionSentence::speaker)};
    }

    bool operator==(const TranscriptionSentence&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
