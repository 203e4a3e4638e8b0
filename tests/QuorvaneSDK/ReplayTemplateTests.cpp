/*
 * Tests the replay event builders: number formatting for points, literal text replacement, and the
 * meta and frame events built from bundled JSON templates. Each event is parsed back to check its
 * type, timestamp and base64 JPEG image source. The incremental event is matched against a full
 * snapshot by the image node's id, so the two templates must agree on it. TearDown clears resource
 * overrides, so a template a test hides or breaks does not carry over into later tests.
 */
#include "QuorvaneSDK/Network/ReplayTemplate.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "platform/foundation/Base64.h"
#include "platform/foundation/Bundle.h"

using QuorvaneSDK::ReplayTemplate;

namespace {

// A short fixed byte sequence that the tests only encode and compare; no test decodes it as an
// image.
const std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0xFF, 0xD9};

// The img node of a full snapshot, found by its tag.
const nlohmann::json* findImage(const nlohmann::json& node) {
    if (node.value("tagName", "") == "img") return &node;
    if (!node.contains("childNodes")) return nullptr;
    for (const auto& child : node["childNodes"]) {
        if (auto* found = findImage(child)) return found;
    }
    return nullptr;
}

class ReplayTemplateTest : public ::testing::Test {
protected:
    void TearDown() override { QuorvanePlatform::Bundle::sdk().clearResourceOverrides(); }
};

}  // namespace

// Integral values still get a ".0". Other values get the shortest digits that round-trip, so 1/3
// gives 16 digits. A value as large as 1e21 switches to exponent form, "1e+21".
TEST_F(ReplayTemplateTest, PointsAreWrittenShortestWithAFractionalPart) {
    const std::pair<double, const char*> cases[] = {
        {390, "390.0"}, {844.5, "844.5"}, {0, "0.0"}, {0.1, "0.1"}, {1.0 / 3.0, "0.3333333333333333"},
        {-2, "-2.0"},   {1e21, "1e+21"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(ReplayTemplate::formatPoints(value), text) << value;
}

// The replacement is inserted as typed: "$1\\" is not read as a group reference or an escape. An
// absent pattern leaves the text unchanged.
TEST_F(ReplayTemplateTest, ReplaceAllReplacesEveryOccurrenceLiterally) {
    std::string text = "A_X_A_X_";
    ReplayTemplate::replaceAll(text, "X_", "$1\\");
    EXPECT_EQ(text, "A_$1\\A_$1\\");
    ReplayTemplate::replaceAll(text, "absent", "y");
    EXPECT_EQ(text, "A_$1\\A_$1\\");
}

TEST_F(ReplayTemplateTest, MetaEventCarriesSizeAndTimestampAsNumbers) {
    // The timestamp must parse back as the exact integer. Finding "390.0" shows the width went
    // through formatPoints, and no _REPLACE placeholder may be left in the text.
    auto text = ReplayTemplate::metaEvent({390, 844.5}, 1700000000123);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("390.0"), std::string::npos);
    EXPECT_EQ(text->find("_REPLACE"), std::string::npos);
    auto event = nlohmann::json::parse(*text);
    EXPECT_EQ(event["type"], 4);
    EXPECT_EQ(event["timestamp"].get<std::int64_t>(), 1700000000123);
    EXPECT_EQ(event["data"]["width"].get<double>(), 390.0);
    EXPECT_EQ(event["data"]["height"].get<double>(), 844.5);
}

TEST_F(ReplayTemplateTest, FullSnapshotHoldsTheFrameAsBase64JPEG) {
    // A negative timestamp is passed through unchanged.
    auto text = ReplayTemplate::frameEvent(ReplayTemplate::fullSnapshot, jpeg, -5);
    ASSERT_TRUE(text);
    auto event = nlohmann::json::parse(*text);
    EXPECT_EQ(event["type"], 2);
    EXPECT_EQ(event["timestamp"].get<std::int64_t>(), -5);
    auto* image = findImage(event["data"]["node"]);
    ASSERT_NE(image, nullptr);
    std::string source = (*image)["attributes"]["src"];
    const std::string prefix = "data:image/jpeg;base64,";
    ASSERT_EQ(source.substr(0, prefix.size()), prefix);
    EXPECT_EQ(QuorvanePlatform::base64Decode(source.substr(prefix.size())), jpeg);
}

TEST_F(ReplayTemplateTest, IncrementalEventReplacesTheSnapshotImage) {
    auto snapshot = nlohmann::json::parse(*ReplayTemplate::frameEvent(ReplayTemplate::fullSnapshot, jpeg, 1));
    auto text = ReplayTemplate::frameEvent(ReplayTemplate::incremental, jpeg, 1700000000000);
    ASSERT_TRUE(text);
    auto event = nlohmann::json::parse(*text);
    EXPECT_EQ(event["type"], 3);
    EXPECT_EQ(event["data"]["source"], 0);  // a mutation
    const auto& change = event["data"]["attributes"].at(0);
    // The mutation targets the id of the img node in a full snapshot, so it swaps that image's
    // src.
    EXPECT_EQ(change["id"], (*findImage(snapshot["data"]["node"]))["id"]);
    EXPECT_EQ(change["attributes"]["src"], "data:image/jpeg;base64," + QuorvanePlatform::base64Encode(jpeg));
}

// A missing resource (nullopt) and bytes that are not UTF-8 both yield no event and exactly one
// log line naming the template.
TEST_F(ReplayTemplateTest, MissingOrNonUTF8TemplateIsLoggedAndYieldsNothing) {
    QuorvaneSDKTests::LogCapture log;
    QuorvanePlatform::Bundle::sdk().overrideResource("rrwebother_template", "json", std::nullopt);
    EXPECT_FALSE(ReplayTemplate::frameEvent(ReplayTemplate::incremental, jpeg, 1));
    EXPECT_EQ(log.count("rrwebother_template"), 1u);

    QuorvanePlatform::Bundle::sdk().overrideResource("meta_template", "json",
                                                     std::vector<std::uint8_t>{'{', 0xFF, '}'});
    EXPECT_FALSE(ReplayTemplate::metaEvent({1, 1}, 1));
    EXPECT_EQ(log.count("meta_template"), 1u);
}
