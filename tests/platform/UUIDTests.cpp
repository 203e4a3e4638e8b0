/*
 * Checks that makeUUIDString gives distinct version-4 UUID text in upper case, using a local
 * checker for the textual shape.
 */
#include "platform/foundation/UUID.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

bool isUpperHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// 8-4-4-4-12 upper-case hex digits, version 4, RFC 4122 variant.
bool isVersion4UpperCaseUUID(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Dashes at 8, 13, 18 and 23 split the text into 8-4-4-4-12 groups.
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !isUpperHex(text[i])) return false;
    }
    // Index 14 holds the version digit; index 19 holds the variant digit, where 8, 9, A and B all
    // have the top bits 10.
    return text[14] == '4' && std::string("89AB").find(text[19]) != std::string::npos;
}

}  // namespace

TEST(UUID, MakesDistinctVersion4UpperCaseText) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        auto uuid = QuorvanePlatform::makeUUIDString();
        EXPECT_TRUE(isVersion4UpperCaseUUID(uuid)) << uuid;
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 1000u);
    // A lower-case sample fails, so the checker can reject.
    EXPECT_FALSE(isVersion4UpperCaseUUID("3f2504e0-4f89-41d3-9a0c-0305e82c3301"));  // the checker bites
}
