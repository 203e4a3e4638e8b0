/*
 * Reads and writes ISO 8601 dates held as microseconds since 1970 UTC. `date` tries three forms in
 * turn: date and time with a fraction, date and time without one, and a date alone. Each reader
 * moves one position index through the text and requires the zone, or the day, to end it. `string`
 * writes UTC with milliseconds, only for the years 0000 to 9999, and floor division keeps dates
 * before 1970 split into non-negative parts.
 */
#include "runtime/DateFormatter.h"

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace QuorvaneRuntime {
namespace {

constexpr std::int64_t microsecondsPerSecond = 1'000'000;
constexpr std::int64_t secondsPerDay = 86'400;

// Reads exactly `count` decimal digits at `position`, advancing it.
std::optional<int> readDigits(std::string_view text, std::size_t& position, std::size_t count) {
    if (position + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        char c = text[position + i];
        if (c < '0' || c > '9') return std::nullopt;
        // At most four digits are read, so the value fits an `int`.
        value = value * 10 + (c - '0');
    }
    position += count;
    return value;
}

bool readCharacter(std::string_view text, std::size_t& position, char expected) {
    if (position >= text.size() || text[position] != expected) return false;
    ++position;
    return true;
}

// "yyyy-MM-dd" as days since 1970-01-01.
std::optional<std::int64_t> readCalendarDay(std::string_view text, std::size_t& position) {
    auto year = readDigits(text, position, 4);
    if (!year || !readCharacter(text, position, '-')) return std::nullopt;
    auto month = readDigits(text, position, 2);
    if (!month || !readCharacter(text, position, '-')) return std::nullopt;
    auto day = readDigits(text, position, 2);
    if (!day) return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                     std::chrono::day{static_cast<unsigned>(*day)}};
    // Rejects days such as 2023-02-30 and months such as 13.
    if (!date.ok()) return std::nullopt;
    // For example 1970-01-02 gives 1.
    return std::chrono::sys_days{date}.time_since_epoch().count();
}

// "Z", "+hh:mm", "-hh:mm", "+hhmm" or "-hhmm" as seconds east of UTC; must end the text.
std::optional<std::int64_t> readZone(std::string_view text, std::size_t& position) {
    if (position >= text.size()) return std::nullopt;
    char sign = text[position++];
    if (sign == 'Z') return position == text.size() ? std::optional<std::int64_t>(0) : std::nullopt;
    if (sign != '+' && sign != '-') return std::nullopt;
    auto hours = readDigits(text, position, 2);
    if (!hours) return std::nullopt;
    // The colon is optional, so both "+05:30" and "+0530" read as 19800 seconds.
    readCharacter(text, position, ':');
    auto minutes = readDigits(text, position, 2);
    if (!minutes || *hours > 23 || *minutes > 59 || position != text.size()) return std::nullopt;
    std::int64_t offset = *hours * 3600 + *minutes * 60;
    return sign == '-' ? -offset : offset;
}

// The two date-and-time forms; `withFraction` selects the first.
std::optional<QuorvanePlatform::Date> readDateTime(std::string_view text, bool withFraction) {
    std::size_t position = 0;
    auto days = readCalendarDay(text, position);
    if (!days || !readCharacter(text, position, 'T')) return std::nullopt;
    auto hour = readDigits(text, position, 2);
    if (!hour || !readCharacter(text, position, ':')) return std::nullopt;
    auto minute = readDigits(text, position, 2);
    if (!minute || !readCharacter(text, position, ':')) return std::nullopt;
    auto second = readDigits(text, position, 2);
    // A second of 60 is refused.
    if (!second || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

    std::int64_t fractionMicroseconds = 0;
    if (withFraction) {
        if (!readCharacter(text, position, '.')) return std::nullopt;
        std::size_t digits = 0;
        // The first digit is tenths, worth 100000 µs. Digits past the sixth are read but dropped,
        // so ".1234567" gives 123456 µs and ".5" gives 500000. A dot with no digits, or more than
        // nine digits, fails.
        std::int64_t scale = 100'000;
        while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
            if (digits < 6) {
                fractionMicroseconds += (text[position] - '0') * scale;
                scale /= 10;
            }
            ++digits;
            ++position;
        }
        if (digits < 1 || digits > 9) return std::nullopt;
    }
    auto zone = readZone(text, position);
    if (!zone) return std::nullopt;

    // The zone is subtracted: 2000-01-01T00:00:00+01:00 is day 10957, so 946684800 minus 3600
    // seconds.
    std::int64_t seconds = *days * secondsPerDay + *hour * 3600 + *minute * 60 + *second - *zone;
    return QuorvanePlatform::Date::fromMicrosecondsSince1970(seconds * microsecondsPerSecond + fractionMicroseconds);
}

std::optional<QuorvanePlatform::Date> readDateOnly(std::string_view text) {
    std::size_t position = 0;
    auto days = readCalendarDay(text, position);
    if (!days || position != text.size()) return std::nullopt;
    // A date alone stands for midnight UTC.
    return QuorvanePlatform::Date::fromMicrosecondsSince1970(*days * secondsPerDay * microsecondsPerSecond);
}

std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    // Rounds toward negative infinity: -1500000 divided by 1000000 gives -2, not -1, leaving a
    // remainder of 500000.
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) --quotient;
    return quotient;
}

// Whether the date falls in the years 0000 to 9999, which four year digits carry.
bool hasFourDigitYear(std::int64_t totalSeconds) {
    using namespace std::chrono;
    constexpr auto first = sys_days{year{0} / January / 1}.time_since_epoch().count() * secondsPerDay;
    constexpr auto end = sys_days{year{10000} / January / 1}.time_since_epoch().count() * secondsPerDay;
    return totalSeconds >= first && totalSeconds < end;
}

}  // namespace

// For one microsecond before 1970, the whole seconds are -1 and the remainder 999999 µs gives 999
// ms, so the text is 1969-12-31T23:59:59.999Z. Milliseconds are truncated, not rounded.
std::optional<std::string> OpenISO8601DateFormatter::string(QuorvanePlatform::Date date) const {
    std::int64_t microseconds = date.microsecondsSince1970();
    std::int64_t totalSeconds = floorDivide(microseconds, microsecondsPerSecond);
    // Outside those years `%04d` would not give exactly four year digits.
    if (!hasFourDigitYear(totalSeconds)) return std::nullopt;
    std::int64_t milliseconds = (microseconds - totalSeconds * microsecondsPerSecond) / 1000;
    std::int64_t days = floorDivide(totalSeconds, secondsPerDay);
    std::int64_t secondOfDay = totalSeconds - days * secondsPerDay;

    std::chrono::year_month_day calendar{std::chrono::sys_days{std::chrono::days{days}}};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(calendar.year()),
                  static_cast<unsigned>(calendar.month()), static_cast<unsigned>(calendar.day()),
                  static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                  static_cast<int>(secondOfDay % 60), static_cast<int>(milliseconds));
    return std::string(buffer);
}

// A text with a fraction fails the second form, because the '.' after the seconds is no zone
// character.
std::optional<QuorvanePlatform::Date> OpenISO8601DateFormatter::date(std::string_view text) const {
    if (auto date = readDateTime(text, true)) return date;
    if (auto date = readDateTime(text, false)) return date;
    return readDateOnly(text);
}

}  // namespace QuorvaneRuntime
