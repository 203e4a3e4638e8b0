/*
 * Checks that UserAgent::text joins a host info dictionary and five platform strings into one
 * line. It also checks that currentEnvironment reads those strings from the running machine.
 */
#include "QuorvaneSDK/Managers/UserAgent.h"

#include <gtest/gtest.h>

using QuorvaneSDK::UserAgent;

namespace {

UserAgent::Environment sampleEnvironment() {
    // From the expected line: bundle name and short version, machine, OS name and version, network
    // library version, and kernel release.
    return {QuorvanePlatform::InfoDictionary{{"CFBundleName", "Host"}, {"CFBundleShortVersionString", "2.3"}},
            "x86_64",
            "debian",
            "12",
            "7.88.1",
            "6.1.0-18-amd64"};
}

}  // namespace

TEST(UserAgentTest, JoinsItsSixPartsWithTheExactSeparators) {
    EXPECT_EQ(UserAgent::text(sampleEnvironment()),
              "Host/2.3-QuorvaneSDK x86_64 debian/12 CFNetwork/7.88.1 Darwin/6.1.0-18-amd64");
}

TEST(UserAgentTest, HostWithoutInformationStartsWithTheSDKMarker) {
    auto environment = sampleEnvironment();
    environment.hostInfo.reset();
    EXPECT_EQ(UserAgent::text(environment).rfind("-QuorvaneSDK x86_64 ", 0), 0u);
}

TEST(UserAgentTest, HostMissingKeysStillGetsAWholeText) {
    auto environment = sampleEnvironment();
    // A non-string name and a missing version both become empty, leaving a bare "/" before the
    // marker.
    environment.hostInfo = QuorvanePlatform::InfoDictionary{{"CFBundleName", 7}};
    EXPECT_EQ(UserAgent::text(environment).rfind("/-QuorvaneSDK x86_64 ", 0), 0u);
}

TEST(UserAgentTest, CurrentEnvironmentReadsThisMachine) {
    auto environment = UserAgent::currentEnvironment();
    EXPECT_FALSE(environment.machine.empty());
    EXPECT_FALSE(environment.kernelRelease.empty());
    EXPECT_FALSE(environment.networkLibraryVersion.empty());
    // Every byte is at least 0x20, so no control characters, such as a trailing newline, reach the
    // header.
    for (char c : environment.machine + environment.kernelRelease) EXPECT_GE(static_cast<unsigned char>(c), 0x20);
}
