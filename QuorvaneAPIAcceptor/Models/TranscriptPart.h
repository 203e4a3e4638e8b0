/*
 * Holds one part of a transcript: a timestamp, a speaker, an optional list of sentences and a
 * text, any of which may be absent.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "QuorvaneAPIAcceptor/Models/TranscriptionSentence.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One part of a transcript, with its sentences.
struct TranscriptPart {
    std::optional<std::int64_t> timestamp;
    std::optional<std::string> speaker;
    // An absent list and an empty list are distinct values and compare unequal. When both are
    // present, equality compares them sentence by sentence.
    std::optional<std::vector<TranscriptionSentence>> sentences;
    std::optional<std::string> text;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("timestamp", &TranscriptPart::timestamp),
                          QuorvaneRuntime::field("speaker", &TranscriptPart::speaker),
                          QuorvaneRuntime::field("sentences", &TranscriptPart::sentences),
                          QuorvaneRuntime::field("text", &TranscriptPart::text)};
    }

    bool operator==(const TranscriptPart&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
