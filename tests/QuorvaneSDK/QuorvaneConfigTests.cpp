/*
 * Checks that QuorvaneConfig's constructor accepts a device id only as hyphen-separated groups of
 * 8, 4, 4, 4 and 12 hex digits, in any letter case. Any other device id makes it throw
 * QuorvaneError::invalidDeviceIdUUIDFormat, and every other argument is kept as given. Both
 * parameterised suites build through makeConfig, so the device id is the only value that varies.
 */
#include "QuorvaneSDK/QuorvaneConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "QuorvaneSDK/QuorvaneError.h"

namespace QuorvaneSDK {
namespace {

// Every other field gets a fixed non-empty value, so a throw can only come from the device id.
QuorvaneConfig makeConfig(const std::string& deviceId) {
    return QuorvaneConfig("user-1", "Ada", "ada@example.org", true, "staging", deviceId);
}

class AcceptedDeviceId : public ::testing::TestWithParam<std::string> {};

TEST_P(AcceptedDeviceId, BuildsTheConfiguration) { EXPECT_NO_THROW(makeConfig(GetParam())); }

INSTANTIATE_TEST_SUITE_P(QuorvaneConfig, AcceptedDeviceId,
                         ::testing::Values("3f2504e0-4f89-11d3-9a0c-0305e82c3301",
                                           "3F2504E0-4F89-11D3-9A0C-0305E82C3301",
                                           "3f2504E0-4F89-11d3-9A0c-0305e82C3301",
                                           "00000000-0000-0000-0000-000000000000",
                                           // Version and variant digits are not checked.
                                           "ffffffff-ffff-ffff-ffff-ffffffffffff"));

class RefusedDeviceId : public ::testing::TestWithParam<std::string> {};

TEST_P(RefusedDeviceId, ThrowsInvalidDeviceIdUUIDFormat) {
    try {
        makeConfig(GetParam());
        // Reached only when construction returns; an exception of another type escapes the catch,
        // and gtest counts it as a failure as well.
        FAIL() << "accepted " << GetParam();
    } catch (const QuorvaneError& error) { EXPECT_EQ(error, QuorvaneError::invalidDeviceIdUUIDFormat); }
}

// Each refused id breaks one rule: the length (35 or 37 characters, a leading or trailing space or
// newline, an extra group), where the hyphens sit, a non-hex digit, or braces. The last id is 36
// characters long but ends in an embedded NUL, so only a per-character check refuses it.
INSTANTIATE_TEST_SUITE_P(
    QuorvaneConfig, RefusedDeviceId,
    ::testing::Values("", "3f2504e04f8911d39a0c0305e82c3301", "{3f2504e0-4f89-11d3-9a0c-0305e82c3301}",
                      "3f2504e0-4f89-11d3-9a0c-0305e82c3301 ", " 3f2504e0-4f89-11d3-9a0c-0305e82c3301",
                      "3f2504e0-4f89-11d3-9a0c-0305e82c3301\n", "3f2504e0-4f89-11d3-9a0c-0305e82c330",
                      "3f2504e0-4f89-11d3-9a0c-0305e82c33011", "3f2504e0-4f89-11d3-9a0c_0305e82c3301",
                      "3f2504e-04f89-11d3-9a0c-0305e82c3301", "3g2504e0-4f89-11d3-9a0c-0305e82c3301",
                      "3f2504e0-4f89-11d3-9a0c-0305e82c3301-0000",
                      std::string("3f2504e0-4f89-11d3-9a0c-0305e82c330\0", 36)));

TEST(QuorvaneConfig, KeepsEveryFieldAndNeverSetsTheOverrideFlag) {
    // Empty strings and absent optionals are kept as they are, not refused.
    QuorvaneConfig config("", "", "", std::nullopt, std::nullopt, "3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    EXPECT_EQ(config.userId(), "");
    EXPECT_EQ(config.name(), "");
    EXPECT_EQ(config.email(), "");
    EXPECT_EQ(config.disableReplayForUser(), std::nullopt);
    EXPECT_EQ(config.env(), std::nullopt);
    EXPECT_EQ(config.deviceId(), "3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    EXPECT_FALSE(config.overridePlistOrganisationIdWithConfig());

    auto full = makeConfig("3F2504E0-4F89-11D3-9A0C-0305E82C3301");
    EXPECT_EQ(full.userId(), "user-1");
    EXPECT_EQ(full.name(), "Ada");
    EXPECT_EQ(full.email(), "ada@example.org");
    EXPECT_EQ(full.disableReplayForUser(), true);
    EXPECT_EQ(full.env(), "staging");
    EXPECT_FALSE(full.overridePlistOrganisationIdWithConfig());
}

}  // namespace
}  // namespace QuorvaneSDK
