#pragma once

#include <chrono>
#include <cmath>
#include <compare>
#include <cstdint>
#include <functional>
#include <limits>

namespace QuorvanePlatform {

// A point in time, held as whole microseconds since 1970-01-01T00:00:00Z.
// Microseconds keep every millisecond exact through conversions to and from seconds.
class Date {
public:
    // Seconds between 1970-01-01 and the reference date 2001-01-01T00:00:00Z.
    static constexpr std::int64_t referenceDateOffsetSeconds = 978'307'200;

    constexpr Date() = default;

    static constexpr Date fromMicrosecondsSince1970(std::int64_t microseconds) { return Date(microseconds); }
    // Values beyond the range of microseconds that 64 bits hold are clamped to that range.
    static constexpr Date fromMillisecondsSince1970(std::int64_t milliseconds) {
        std::int64_t microseconds = 0;
        if (__builtin_mul_overflow(milliseconds, 1000, &microseconds)) { return Date(milliseconds < 0 ? min : max); }
        return Date(microseconds);
    }
    // Rounds to the nearest microsecond, so 0.123 s never turns into 0.122999 s. Out-of-range
    // values are clamped as above; a NaN reads as 1970.
    static Date fromTimeIntervalSince1970(double seconds) { return Date(roundedMicroseconds(seconds)); }
    static Date fromTimeIntervalSinceReferenceDate(double seconds) {
        std::int64_t microseconds = 0;
        if (__builtin_add_overflow(roundedMicroseconds(seconds), referenceDateOffsetSeconds * 1'000'000,
                                   &microseconds)) {
            return Date(max);
        }
        return Date(microseconds);
    }
    static Date now() {
        auto since = std::chrono::system_clock::now().time_since_epoch();
        return Date(std::chrono::duration_cast<std::chrono::microseconds>(since).count());
    }

    constexpr std::int64_t microsecondsSince1970() const { return microseconds_; }
    double timeIntervalSince1970() const { return static_cast<double>(microseconds_) / 1e6; }
    double timeIntervalSinceReferenceDate() const {
        std::int64_t sinceReference = 0;
        if (__builtin_sub_overflow(microseconds_, referenceDateOffsetSeconds * 1'000'000, &sinceReference)) {
            return timeIntervalSince1970() - static_cast<double>(referenceDateOffsetSeconds);
        }
        return static_cast<double>(sinceReference) / 1e6;
    }

    constexpr auto operator<=>(const Date&) const = default;

private:
    static constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    static constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();

    static std::int64_t roundedMicroseconds(double seconds) {
        double microseconds = std::round(seconds * 1e6);
        if (std::isnan(microseconds)) return 0;
        if (microseconds >= 9223372036854775808.0) return max;  // 2^63
        if (microseconds < -9223372036854775808.0) return min;
        return static_cast<std::int64_t>(microseconds);
    }

    constexpr explicit Date(std::int64_t microseconds) : microseconds_(microseconds) {}
    std::int64_t microseconds_ = 0;
};

}  // namespace QuorvanePlatform

template <>
struct std::hash<QuorvanePlatform::Date> {
    std::size_t operator()(const QuorvanePlatform::Date& date) const noexcept {
        return std::hash<std::int64_t>{}(date.microsecondsSince1970());
    }
};
