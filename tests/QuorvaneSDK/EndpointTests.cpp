#include "QuorvaneSDK/Endpoint.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <unordered_set>

#include "BuildSettings.h"

namespace QuorvaneSDK {
namespace {

struct EndpointCase {
    std::string name;
    Endpoint::Case endpointCase;
    std::string host;
    std::string pathPrefix;
};

// Lets GoogleTest print a parameter by its name instead of its bytes.
void PrintTo(const EndpointCase& endpointCase, std::ostream* stream) { *stream << endpointCase.name; }

class EndpointBases : public ::testing::TestWithParam<EndpointCase> {};

TEST_P(EndpointBases, BuildRestAndRealtimeBasesFromTheTextValue) {
    const auto& [name, endpointCase, host, prefix] = GetParam();
    Endpoint endpoint = endpointCase;
    EXPECT_EQ(endpoint.rawValue(), host + prefix);
    EXPECT_EQ(toString(endpoint), host + prefix);
    EXPECT_EQ(endpoint.restBasePath("access"), "https://" + host + prefix + "access");
    EXPECT_EQ(endpoint.restBasePath("acceptor"), "https://" + host + prefix + "acceptor");
    EXPECT_EQ(endpoint.realtimeBasePath(), "wss://" + host + prefix + "acceptor");
}

TEST_P(EndpointBases, IsBuiltBackFromItsExactTextValue) {
    Endpoint endpoint = GetParam().endpointCase;
    auto parsed = Endpoint::fromString(endpoint.rawValue());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, endpoint);
    EXPECT_EQ(std::hash<Endpoint>{}(*parsed), std::hash<Endpoint>{}(endpoint));
}

// Mobile and dev share devHost and differ only by their prefixes, "/mobile-" against "/".
INSTANTIATE_TEST_SUITE_P(Endpoint, EndpointBases,
                         ::testing::Values(EndpointCase{"mobile", Endpoint::mobile, BuildSettings::devHost, "/mobile-"},
                                           EndpointCase{"dev", Endpoint::dev, BuildSettings::devHost, "/"},
                                           EndpointCase{"stage", Endpoint::stage, BuildSettings::stageHost, "/"},
                                           EndpointCase{"productionEU1", Endpoint::productionEU1,
                                                        BuildSettings::productionEU1Host, "/"}),
                         [](const auto& info) { return info.param.name; });

TEST(Endpoint, TextThatNamesNoEndpointYieldsNothing) {
    const std::string production = Endpoint(Endpoint::productionEU1).rawValue();
    // Rejected texts: the empty string, the case's own name, a trailing space, one character
    // short, and a scheme in front.
    for (const std::string& text : {std::string(), std::string("productionEU1"), production + " ",
                                    production.substr(0, production.size() - 1), "https://" + production}) {
        EXPECT_FALSE(Endpoint::fromString(text).has_value()) << text;
    }
}

TEST(Endpoint, DistinctHostsGiveFourDistinctEndpoints) {
    // The set of four has size four only if equality and hashing tell mobile and dev apart, though
    // both use the same host.
    std::unordered_set<Endpoint> endpoints{Endpoint::mobile, Endpoint::dev, Endpoint::stage, Endpoint::productionEU1};
    EXPECT_EQ(endpoints.size(), 4u);
}

}  // namespace
}  // namespace QuorvaneSDK
