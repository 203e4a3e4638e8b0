/*
 * Checks how seconds since 1970, given as a double, become int64 milliseconds. Values outside the
 * int64 range, and non-finite ones, are refused with an error that has a description.
 * currentTimeMillis reads the system clock unless a ScopedWallClockOverride supplies the seconds,
 * and it fails the same way when the override's value cannot be converted.
 */
#include "platform/foundation/WallClock.h"

#include "platform/foundation/Date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using QuorvanePlatform::currentTimeMillis;
using QuorvanePlatform::millisecondsSince1970;
using QuorvanePlatform::ScopedWallClockOverride;

TEST(WallClock, ConvertsSecondsToWholeMilliseconds) {
    struct Case {
        double seconds;
        std::int64_t milliseconds;
    };
    for (auto [seconds, milliseconds] : {Case{0, 0}, Case{1.5, 1500}, Case{1704179289.123, 1704179289123},
                                         Case{0.0019, 1}, Case{-0.0019, -1}, Case{9.2e15, 9'200'000'000'000'000'000}}) {
        EXPECT_EQ(millisecondsSince1970(seconds), milliseconds) << seconds;
    }
}

TEST(WallClock, RefusesReadingsOutsideTheSigned64BitRange) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // 9.3e15 s is 9.3e18 ms, past the int64 range, so it is refused, as are infinities and NaN.
    for (double seconds : {9.3e15, -9.3e15, 1e300, infinity, -infinity, std::nan("")}) {
        auto result = millisecondsSince1970(seconds);
        ASSERT_FALSE(result) << seconds;
        EXPECT_FALSE(result.error().description().empty());
    }
}

TEST(WallClock, CurrentTimeFollowsTheSystemClockOrAnOverride) {
    // Read before the call, so the current time must not be earlier.
    auto before = QuorvanePlatform::Date::now().microsecondsSince1970() / 1000;
    auto now = currentTimeMillis();
    ASSERT_TRUE(now);
    EXPECT_GE(*now, before);
    {
        // The override lasts until the closing brace; with 1e300 seconds the reading cannot be
        // converted.
        ScopedWallClockOverride farFuture([] { return 1e300; });
        EXPECT_FALSE(currentTimeMillis());
    }
    // 12.345 s becomes 12345 ms; this override lasts to the end of the test.
    ScopedWallClockOverride fixed([] { return 12.345; });
    EXPECT_EQ(currentTimeMillis(), 12345);
}
