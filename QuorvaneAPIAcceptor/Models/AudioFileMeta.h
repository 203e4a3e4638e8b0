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
    std::optional<std::int64_t> startTimestamp;
    std::optional<std::vector<TranscriptPart>> transcriptParts;
    std::optional<std::vector<ActionPoint>> actionPoints;
    std::optional<std::string> summary;
    std::optional<std::int64_t> duration;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("fileName", &AudioFileMeta::fileName),
            runtime::field("startTimestamp", &AudioFileMeta::startTimestamp),
            runtime::field("transcriptParts", &AudioFileMeta::transcriptParts),
            runtime::field("actionPoints", &AudioFileMeta::actionPoints),
            runtime::field("summary", &AudioFileMeta::summary),
            runtime::field("duration", &AudioFileMeta::duration)
        };
    }

    bool operator==(const AudioFileMeta&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
