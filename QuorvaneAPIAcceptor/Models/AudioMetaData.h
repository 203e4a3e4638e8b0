/*
 * Groups the audio files recorded for one co-browse together with their organisation; all three
 * members are optional.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "QuorvaneAPIAcceptor/Models/AudioFileMeta.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The audio recordings of one co-browse.
struct AudioMetaData {
    // Its wire key is "cobrowseId" with a lower-case b, unlike the "coBrowseId" keys in the other
    // models.
    std::optional<std::string> cobrowseId;
    std::optional<std::string> organisationId;
    // Each element is coded through AudioFileMeta's field list; an absent list and an empty one
    // stay distinct.
    std::optional<std::vector<AudioFileMeta>> files;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("cobrowseId", &AudioMetaData::cobrowseId),
                          QuorvaneRuntime::field("organisationId", &AudioMetaData::organisationId),
                          QuorvaneRuntime::field("files", &AudioMetaData::files)};
    }

    bool operator==(const AudioMetaData&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
