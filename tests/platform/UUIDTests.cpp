#include "platform/UUID.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

TEST(UUID, MakesVersion4UpperCaseText) {
    const std::regex format("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        auto uuid = platform::makeUUIDString();
        EXPECT_TRUE(std::regex_match(uuid, format)) << uuid;
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 1000u);
}
