/*
 * Pins down OpenISO8601DateFormatter in both directions. The tests fix which texts it reads and
 * the exact microsecond instant each gives, and which texts it refuses. Writing must give UTC with
 * a Z suffix and three fraction digits regardless of TZ and locale. Writing is limited to the
 * years 0000 through 9999, so every written text can be read back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "runtime/DateFormatter.h"

namespace {

// 2024-05-06T07:08:09.123Z
constexpr std::int64_t referenceMicroseconds = 1'714'979'289'123'000;

QuorvanePlatform::Date at(std::int64_t microseconds) {
    return QuorvanePlatform::Date::fromMicrosecondsSince1970(microseconds);
}

}  // namespace

TEST(OpenISO8601DateFormatter, ReadsTheThreeFormsWithOffsetsAndFractions) {
    struct Case {
        const char* text;
        std::int64_t microseconds;
    };
    // Offsets are subtracted to reach UTC: 09:08 at +02:00 and 02:38 at -04:30 both give 07:08.
    // The colon in an offset is optional. Fractions are scaled to microseconds, so .1 is 100 ms,
    // which is 23 ms below .123. Digits past the sixth are dropped, so .123456789 adds just 456
    // µs.
    const Case cases[] = {
        {"2024-05-06T07:08:09.123Z", referenceMicroseconds},
        {"2024-05-06T07:08:09Z", referenceMicroseconds - 123'000},
        {"2024-05-06", referenceMicroseconds - (7 * 3600 + 8 * 60 + 9) * 1'000'000LL - 123'000},
        {"2024-05-06T09:08:09.123+02:00", referenceMicroseconds},
        {"2024-05-06T09:08:09.123+0200", referenceMicroseconds},
        {"2024-05-06T02:38:09.123-04:30", referenceMicroseconds},
        {"2024-05-06T07:08:09.1Z", referenceMicroseconds - 23'000},
        {"2024-05-06T07:08:09.123456Z", referenceMicroseconds + 456},
        {"2024-05-06T07:08:09.123456789Z", referenceMicroseconds + 456},
        {"1969-12-31T23:59:59.999Z", -1'000},
        {"2024-02-29", 1'709'164'800'000'000},
    };
    QuorvaneRuntime::OpenISO8601DateFormatter formatter;
    for (const auto& c : cases) {
        auto date = formatter.date(c.text);
        ASSERT_TRUE(date.has_value()) << c.text;
        EXPECT_EQ(date->microsecondsSince1970(), c.microseconds) << c.text;
    }
}

TEST(OpenISO8601DateFormatter, RefusesOtherTexts) {
    QuorvaneRuntime::OpenISO8601DateFormatter formatter;
    // Refused texts include a missing zone designator, an empty or ten-digit fraction, a space
    // separator, month 13 and 29 February in a non-leap year. Also refused are hour 24, minute 60,
    // trailing or surrounding text, a two-digit year, a one-digit offset hour, offset 24 and a
    // lowercase z.
    for (const char* text :
         {"06/05/2024", "", "2024-05-06T07:08:09", "2024-05-06T07:08:09.Z", "2024-05-06T07:08:09.1234567890Z",
          "2024-05-06T07:08:09.123", "2024-05-06 07:08:09Z", "2024-13-06", "2023-02-29", "2024-05-06T24:00:00Z",
          "2024-05-06T07:60:00Z", "2024-05-06T07:08:09.123Zjunk", " 2024-05-06", "2024-05-06 ", "24-05-06",
          "2024-05-06T07:08:09.123+2:00", "2024-05-06T07:08:09.123+24:00", "2024-05-06T07:08:09.123z"}) {
        EXPECT_FALSE(formatter.date(text).has_value()) << '"' << text << '"';
    }
}

TEST(OpenISO8601DateFormatter, WritesUTCWithThreeFractionDigitsWhateverTheTimeZoneAndLocale) {
    const char* previousZone = std::getenv("TZ");
    std::string savedZone = previousZone ? previousZone : "";
    // A zone with a half-hour offset from UTC would show up in the output if local time leaked
    // into formatting.
    setenv("TZ", "Asia/Kolkata", 1);
    tzset();
    std::setlocale(LC_ALL, "C.UTF-8");

    struct Case {
        std::int64_t microseconds;
        const char* text;
    };
    // Writing truncates rather than rounds: +999 µs still gives .123, and -1 µs falls to the
    // previous millisecond, 23:59:59.999 on the last day of 1969.
    const Case cases[] = {
        {referenceMicroseconds, "2024-05-06T07:08:09.123Z"},
        {referenceMicroseconds - 113'000, "2024-05-06T07:08:09.010Z"},
        {referenceMicroseconds + 999, "2024-05-06T07:08:09.123Z"},
        {0, "1970-01-01T00:00:00.000Z"},
        {-1, "1969-12-31T23:59:59.999Z"},
        {978'307'200'000'000, "2001-01-01T00:00:00.000Z"},
    };
    QuorvaneRuntime::OpenISO8601DateFormatter formatter;
    for (const auto& c : cases) {
        EXPECT_EQ(formatter.string(at(c.microseconds)), c.text);
        auto back = formatter.date(c.text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(formatter.string(*back), c.text);
    }

    // Restores the previous TZ, or removes it if it was unset, so later tests see the original
    // zone.
    if (previousZone) {
        setenv("TZ", savedZone.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    std::setlocale(LC_ALL, "C");
}

TEST(OpenISO8601DateFormatter, WritesOnlyTheYearsItsReaderReadsBack) {
    QuorvaneRuntime::OpenISO8601DateFormatter formatter;
    constexpr std::int64_t year0 = -62'167'219'200'000'000;      // 0000-01-01T00:00:00Z
    constexpr std::int64_t year10000 = 253'402'300'800'000'000;  // 10000-01-01T00:00:00Z
    constexpr std::int64_t day = 86'400'000'000;
    struct Case {
        std::int64_t microseconds;
        const char* text;  // null: not written
    };
    // Only instants from 0000-01-01 up to the last microsecond of 9999 are written; anything
    // earlier or later, including the int64 extremes, yields std::nullopt.
    const Case cases[] = {
        {year0, "0000-01-01T00:00:00.000Z"},
        {year10000 - 1, "9999-12-31T23:59:59.999Z"},
        {year0 - 1, nullptr},          // the last instant of the year -1
        {year0 - 200 * day, nullptr},  // within the year -1
        {year10000, nullptr},
        {year10000 + day - 60'000'001, nullptr},  // 10000-01-01T23:58:59.999Z
        {year10000 * 4, nullptr},                 // past year 32767
        {std::numeric_limits<std::int64_t>::max(), nullptr},
        {std::numeric_limits<std::int64_t>::min(), nullptr},
    };
    for (const auto& c : cases) {
        auto written = formatter.string(at(c.microseconds));
        if (!c.text) {
            EXPECT_EQ(written, std::nullopt) << c.microseconds;
            continue;
        }
        EXPECT_EQ(written, c.text);
        EXPECT_TRUE(formatter.date(c.text).has_value()) << c.text;
    }
    // Read with an offset, this lies in the year 10000 and must not be written back.
    auto shifted = formatter.date("9999-12-31T23:00:00-02:00");
    ASSERT_TRUE(shifted.has_value());
    // -02:00 lies two hours behind UTC, so this instant is 10000-01-01T01:00:00Z, outside the
    // writable range.
    EXPECT_EQ(formatter.string(*shifted), std::nullopt);
}
