// The duplicate check of encoded frames and the digest it compares.

#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "QuorvaneSDK/Capture/ScreenshotHashChecker.h"
#include "QuorvaneSDK/Tools/SHA256HexDigest.h"

namespace QuorvaneSDK {
namespace {

// Copies each character of the text as one byte.
std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// The checker digests mergedData, so only these bytes decide whether two frames count as equal.
Screenshot encoded(std::string_view bytes) {
    Screenshot screenshot;
    screenshot.dataType = Screenshot::DataType::jpg(0.6);
    screenshot.mergedData = bytesOf(bytes);
    return screenshot;
}

// Digests are lowercase hex of 64 characters. Each case prints its message when it fails.
TEST(SHA256HexDigest, MatchesTheStandardsVectors) {
    struct Case {
        std::string_view message;
        std::string_view digest;
    };
    for (auto [message, digest] : {
             Case{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
             Case{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
             Case{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                  "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
         }) {
        EXPECT_EQ(sha256HexDigest(bytesOf(message)), digest) << '"' << message << '"';
    }
}

class ScreenshotHashCheckerTest : public ::testing::Test {
protected:
    // The duplicate line is verbose, below the logger's usual level.
    void SetUp() override { QuorvanePlatform::Log::logger().set_level(spdlog::level::trace); }
    void TearDown() override { QuorvanePlatform::Log::logger().set_level(spdlog::level::info); }

    // True when process returns the screenshot, false when it drops it.
    bool passes(const Screenshot& screenshot) { return checker.process(screenshot).has_value(); }

    QuorvaneSDKTests::LogCapture log;
    ScreenshotHashChecker checker;
};

// While active, the first frame passes and its digest becomes previousCRC. An identical frame is
// then dropped with one verbose line. A different frame replaces the digest, so "first" passes
// again.
TEST_F(ScreenshotHashCheckerTest, WhileActiveOnlyARepeatOfTheLastFrameIsDropped) {
    checker.setSkipScreenshotEnabled(true);
    auto passed = checker.process(encoded("first"));
    ASSERT_TRUE(passed.has_value());
    EXPECT_EQ(passed->mergedData, bytesOf("first"));
    EXPECT_EQ(checker.previousCRC(), sha256HexDigest(bytesOf("first")));

    EXPECT_FALSE(passes(encoded("first")));
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Skipping screenshot as it is a duplicate"});
    EXPECT_TRUE(log.lines().at(0).find("🔍") != std::string::npos) << log.lines().at(0);

    EXPECT_TRUE(passes(encoded("second")));
    EXPECT_TRUE(passes(encoded("first"))) << "only the last digest is remembered";
    EXPECT_EQ(log.count("duplicate"), 1u);
}

// Clearing the digest between sessions lets a new session's first frame pass even if it equals the
// old last frame.
TEST_F(ScreenshotHashCheckerTest, ANewSessionsFirstFramePasses) {
    checker.setSkipScreenshotEnabled(true);
    EXPECT_TRUE(passes(encoded("frame")));
    checker.setSkipScreenshotEnabled(false);
    checker.forgetPreviousDigest();
    checker.setSkipScreenshotEnabled(true);
    EXPECT_TRUE(passes(encoded("frame")));
}

// While inactive nothing is hashed or logged, and even a screenshot with no data passes.
TEST_F(ScreenshotHashCheckerTest, WhileInactiveEveryFramePassesAndNoDigestIsKept) {
    EXPECT_FALSE(checker.skipScreenshotEnabled());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(passes(encoded("same")));
    EXPECT_TRUE(passes(Screenshot{}));
    EXPECT_EQ(checker.previousCRC(), std::nullopt);
    EXPECT_TRUE(log.lines().empty());
}

// While active, a frame without data is dropped with an error line. The stored digest is
// untouched, so a repeat of "first" is still dropped.
TEST_F(ScreenshotHashCheckerTest, AFrameWithoutDataIsDroppedWithAnErrorAndLeavesTheDigest) {
    checker.setSkipScreenshotEnabled(true);
    ASSERT_TRUE(passes(encoded("first")));
    EXPECT_FALSE(passes(Screenshot{}));
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Screenshot without data cannot be processed for Hash check."});
    EXPECT_TRUE(log.lines().at(0).find("❌") != std::string::npos) << log.lines().at(0);
    EXPECT_EQ(checker.previousCRC(), sha256HexDigest(bytesOf("first")));
    EXPECT_FALSE(passes(encoded("first")));
}

}  // namespace
}  // namespace QuorvaneSDK
