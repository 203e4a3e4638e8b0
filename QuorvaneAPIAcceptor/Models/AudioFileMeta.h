/*
 * Describes one recorded audio file: its name, start, length, summary, and the nested transcript
 * parts and action points. Each member is optional and bound to its wire key in fields().
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "QuorvaneAPIAcceptor/Models/ActionPoint.h"
#include "QuorvaneAPIAcceptor/Models/TranscriptPart.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One recorded audio file.
struct AudioFileMeta {
    std::optional<std::string> fileName;
    // A 64-bit integer, like duration below; the code fixes no unit for either.
    std::optional<std::int64_t> startTimestamp;
    // Wrapping the vector in an optional keeps a missing list apart from an empty one, and the
    // same holds for actionPoints.
    std::optional<std::vector<TranscriptPart>> transcriptParts;
    std::optional<std::vector<ActionPoint>> actionPoints;
    std::optional<std::string> summary;
    std::optional<std::int64_t> duration;

    static constexpr auto fields() {
        // The entries follow declaration order; nested lists are coded through the field lists of
        // TranscriptPart and ActionPoint.
        return std::tuple{QuorvaneRuntime::field("fileName", &AudioFileMeta::fileName),
                          QuorvaneRuntime::field("startTimestamp", &AudioFileMeta::startTimestamp),
                          QuorvaneRuntime::field("transcriptParts", &AudioFileMeta::transcriptParts),
                          QuorvaneRuntime::field("actionPoints", &AudioFileMeta::actionPoints),
                          QuorvaneRuntime::field("summary", &AudioFileMeta::summary),
                          QuorvaneRuntime::field("duration", &AudioFileMeta::duration)};
    }

    // The defaulted comparison reaches into the nested vectors, using the elements' own equality.
    bool operator==(const AudioFileMeta&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
