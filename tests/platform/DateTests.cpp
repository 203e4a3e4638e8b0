/*
 * Tests Date, which gives an instant as whole microseconds since 1970 and converts it from and to
 * milliseconds, seconds since 1970, and seconds since the start of 2001. Conversions must
 * round-trip exactly. Inputs out of range clamp to the int64 limits, and NaN maps to zero.
 * Equality, ordering and hashing all follow the instant, however the Date was built.
 */
#include "platform/foundation/Date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using QuorvanePlatform::Date;

namespace {
constexpr std::int64_t may6At070809123 = 1'714'979'289'123;  // 2024-05-06T07:08:09.123Z
}

TEST(Date, ConversionsKeepMilliseconds) {
    auto fromMillis = Date::fromMillisecondsSince1970(may6At070809123);
    auto fromSeconds = Date::fromTimeIntervalSince1970(1'714'979'289.123);
    // 978,307,200 seconds separate 1970 from the 2001 reference date, so all three describe the
    // same instant.
    auto fromReference = Date::fromTimeIntervalSinceReferenceDate(1'714'979'289.123 - 978'307'200.0);
    for (const auto& date : {fromMillis, fromSeconds, fromReference}) {
        EXPECT_EQ(date.microsecondsSince1970(), may6At070809123 * 1000);
        EXPECT_EQ(date.microsecondsSince1970() % 1'000'000, 123'000);
        // Rounding seconds back to milliseconds absorbs the tiny error a double carries.
        EXPECT_EQ(std::llround(date.timeIntervalSince1970() * 1000), may6At070809123);
        EXPECT_EQ(Date::fromTimeIntervalSince1970(date.timeIntervalSince1970()), date);
        EXPECT_EQ(Date::fromTimeIntervalSinceReferenceDate(date.timeIntervalSinceReferenceDate()), date);
    }
}

TEST(Date, ReferenceDateIsTheStartOf2001) {
    EXPECT_EQ(Date::fromTimeIntervalSinceReferenceDate(0).microsecondsSince1970(), 978'307'200'000'000);
    EXPECT_EQ(Date::fromTimeIntervalSince1970(978'307'200.5).timeIntervalSinceReferenceDate(), 0.5);
    // A negative interval keeps its sign: -1 ms is -1000 microseconds.
    EXPECT_EQ(Date::fromTimeIntervalSince1970(-0.001).microsecondsSince1970(), -1000);
}

TEST(Date, OutOfRangeInputsAreClampedInsteadOfOverflowing) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    // int64 max milliseconds times 1000 would overflow, so the result is clamped to max instead.
    EXPECT_EQ(Date::fromMillisecondsSince1970(max).microsecondsSince1970(), max);
    EXPECT_EQ(Date::fromMillisecondsSince1970(min).microsecondsSince1970(), min);
    EXPECT_EQ(Date::fromTimeIntervalSince1970(1e300).microsecondsSince1970(), max);
    EXPECT_EQ(Date::fromTimeIntervalSince1970(-1e300).microsecondsSince1970(), min);
    // NaN maps to the 1970 instant.
    EXPECT_EQ(Date::fromTimeIntervalSince1970(std::nan("")).microsecondsSince1970(), 0);
    // int64 microseconds reach only about 9.223e12 seconds, so 9.2233e12 seconds after 2001 lies
    // past the limit and clamps.
    EXPECT_EQ(Date::fromTimeIntervalSinceReferenceDate(9.2233e12).microsecondsSince1970(), max);
    EXPECT_LT(Date::fromMillisecondsSince1970(min).timeIntervalSinceReferenceDate(), -9.2e12);
}

TEST(Date, OrdersAndHashesByInstant) {
    auto earlier = Date::fromMillisecondsSince1970(1000);
    auto later = Date::fromMillisecondsSince1970(1001);
    EXPECT_LT(earlier, later);
    EXPECT_EQ(earlier, Date::fromTimeIntervalSince1970(1.0));
    // Equal instants built in different ways hash the same.
    EXPECT_EQ(std::hash<Date>{}(earlier), std::hash<Date>{}(Date::fromTimeIntervalSince1970(1.0)));
}
