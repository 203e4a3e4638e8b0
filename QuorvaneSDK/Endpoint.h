#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace QuorvaneSDK {

// The backend the SDK talks to. Its text value is a backend host followed by a path
// prefix ending in "/" or "-"; the hosts are settings of the build.
class Endpoint {
public:
    enum Case : int { mobile, dev, stage, productionEU1 };

    Endpoint(Case endpointCase) noexcept : case_(endpointCase) {}  // NOLINT: implicit on purpose

    // The endpoint whose text value is exactly `text`, if any.
    static std::optional<Endpoint> fromString(std::string_view text);

    Case endpointCase() const noexcept { return case_; }
    std::string rawValue() const;

    // "https://" + text value + service name, e.g. service "access" or "acceptor".
    std::string restBasePath(std::string_view service) const;
    // "wss://" + text value + "acceptor".
    std::string realtimeBasePath() const;

    // Endpoints compare by their text value.
    friend bool operator==(const Endpoint& lhs, const Endpoint& rhs) { return lhs.rawValue() == rhs.rawValue(); }

private:
    Case case_;
};

std::string toString(const Endpoint& endpoint);

}  // namespace QuorvaneSDK

template <>
struct std::hash<QuorvaneSDK::Endpoint> {
    std::size_t operator()(const QuorvaneSDK::Endpoint& endpoint) const {
        return std::hash<std::string>{}(endpoint.rawValue());
    }
};
