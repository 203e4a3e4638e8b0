/*
 * Maps each endpoint case to a text value built from the build's host settings, and derives the
 * REST and realtime base addresses from that text. Parsing works the other way, by comparing the
 * text against every case.
 */
#include "QuorvaneSDK/Endpoint.h"

#include <array>

#include "BuildSettings.h"

namespace QuorvaneSDK {

std::optional<Endpoint> Endpoint::fromString(std::string_view text) {
    // Returns the first case whose text value equals `text` exactly; the input is neither trimmed
    // nor lowercased before the comparison.
    for (Case candidate : std::array{mobile, dev, stage, productionEU1}) {
        Endpoint endpoint(candidate);
        if (endpoint.rawValue() == text) return endpoint;
    }
    return std::nullopt;
}

std::string Endpoint::rawValue() const {
    switch (case_) {
    case mobile: return std::string(BuildSettings::devHost) + "/mobile-";
    case dev: return std::string(BuildSettings::devHost) + "/";
    case stage: return std::string(BuildSettings::stageHost) + "/";
    case productionEU1: return std::string(BuildSettings::productionEU1Host) + "/";
    }
    return std::string(BuildSettings::productionEU1Host) + "/";
}

std::string Endpoint::restBasePath(std::string_view service) const {
    return "https://" + rawValue() + std::string(service);
}

std::string Endpoint::realtimeBasePath() const { return "wss://" + rawValue() + "acceptor"; }

std::string toString(const Endpoint& endpoint) { return endpoint.rawValue(); }

}  // namespace QuorvaneSDK
