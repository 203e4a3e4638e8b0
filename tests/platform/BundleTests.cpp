/*
 * Tests Bundle's two shared instances, main and sdk. Each has an optional InfoDictionary,
 * localized strings and resources looked up by name and extension. The sdk bundle carries embedded
 * resources and the short version from BuildSettings, while the main bundle embeds none. Both are
 * process-wide, so the fixture saves their dictionaries before each test. Afterwards it restores
 * them, clears resource overrides and empties main's localized strings, so the tests can run in
 * any order.
 */
#include "platform/foundation/Bundle.h"

#include "BuildSettings.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

using QuorvanePlatform::Bundle;
using QuorvanePlatform::InfoDictionary;

namespace {

// Copies text into bytes so that resource contents can be compared with expected strings.
std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// Leaves both bundles as it found them.
struct BundleTest : ::testing::Test {
    // These initialisers run when the fixture is built, before the test body changes anything.
    std::optional<InfoDictionary> savedMain = Bundle::main().infoDictionary();
    std::optional<InfoDictionary> savedSdk = Bundle::sdk().infoDictionary();
    ~BundleTest() override {
        Bundle::main().setInfoDictionary(savedMain);
        Bundle::sdk().setInfoDictionary(savedSdk);
        Bundle::main().clearResourceOverrides();
        Bundle::sdk().clearResourceOverrides();
        Bundle::main().setLocalizedStrings({});
    }
};

}  // namespace

TEST_F(BundleTest, MainBundleInformationValuesAreReadOnlyAsText) {
    Bundle::main().setInfoDictionary(std::nullopt);
    EXPECT_FALSE(Bundle::main().infoDictionary());
    // With no dictionary set, every key lookup comes back empty.
    EXPECT_FALSE(Bundle::main().stringForInfoDictionaryKey("QuorvaneSDKOrganisationId"));

    Bundle::main().setInfoDictionary(
        InfoDictionary{{"QuorvaneSDKOrganisationId", "org-1"}, {"CFBundleVersion", 42}, {"Flag", true}});
    EXPECT_EQ(Bundle::main().stringForInfoDictionaryKey("QuorvaneSDKOrganisationId"), "org-1");
    // Only string values are returned as text. A number or a bool under a key gives nothing, even
    // though infoDictionary still holds the value.
    EXPECT_FALSE(Bundle::main().stringForInfoDictionaryKey("CFBundleVersion"));
    EXPECT_FALSE(Bundle::main().stringForInfoDictionaryKey("Flag"));
    EXPECT_FALSE(Bundle::main().stringForInfoDictionaryKey("Missing"));
    EXPECT_EQ(Bundle::main().infoDictionary()->at("CFBundleVersion"), 42);
}

TEST_F(BundleTest, TranslatesByTheTextAsKeyAndLeavesOtherTextAsWritten) {
    EXPECT_EQ(Bundle::main().localizedString("Cancel"), "Cancel");
    Bundle::main().setLocalizedStrings({{"Cancel", "Abbrechen"}});
    EXPECT_EQ(Bundle::main().localizedString("Cancel"), "Abbrechen");
    EXPECT_EQ(Bundle::main().localizedString("Accept"), "Accept");
    // Strings set on the main bundle do not reach the sdk bundle.
    EXPECT_EQ(Bundle::sdk().localizedString("Cancel"), "Cancel");
}

TEST_F(BundleTest, SdkBundleKnowsItsShortVersion) {
    EXPECT_EQ(Bundle::sdk().stringForInfoDictionaryKey(Bundle::shortVersionStringKey),
              std::string(BuildSettings::sdkShortVersion));
}

TEST_F(BundleTest, EmbeddedResourcesAreFoundByNameAndExtension) {
    EXPECT_EQ(Bundle::sdk().resource("greeting", "txt"), bytesOf("Hello, \"resources\"!\n"));
    // An empty resource is found and comes back as an empty vector, which is distinct from a
    // missing one.
    EXPECT_EQ(Bundle::sdk().resource("empty", "json"), std::vector<std::uint8_t>{});

    std::vector<std::uint8_t> allBytes(256);
    std::iota(allBytes.begin(), allBytes.end(), 0);
    EXPECT_EQ(Bundle::sdk().resource("all_bytes", "bin"), allBytes);
}

TEST_F(BundleTest, MissingResourcesYieldNothing) {
    EXPECT_FALSE(Bundle::sdk().resource("greeting", "json"));
    EXPECT_FALSE(Bundle::sdk().resource("meta_template_missing", "json"));
    // The name and extension are matched separately, so putting the extension into the name does
    // not find the file.
    EXPECT_FALSE(Bundle::sdk().resource("greeting.txt", ""));
    EXPECT_FALSE(Bundle::main().resource("greeting", "txt"));  // the host's bundle embeds nothing
}

TEST_F(BundleTest, TestsCanMakeALookupFailOrReturnOtherBytes) {
    // A nullopt override makes the lookup fail even though the resource is embedded.
    Bundle::sdk().overrideResource("greeting", "txt", std::nullopt);
    Bundle::sdk().overrideResource("empty", "json", bytesOf("\xff\xfe"));
    EXPECT_FALSE(Bundle::sdk().resource("greeting", "txt"));
    EXPECT_EQ(Bundle::sdk().resource("empty", "json"), bytesOf("\xff\xfe"));
    Bundle::sdk().clearResourceOverrides();
    // Once the overrides are cleared, the embedded bytes are found again.
    EXPECT_TRUE(Bundle::sdk().resource("greeting", "txt"));
}
