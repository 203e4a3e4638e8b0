#pragma once

#include <chrono>
#include <cmath>
#include <compare>
#include <cstdint>
#include <functional>

namespace platform {

// A point in time, held as whole microseconds since 1970-01-01T00:00:00Z.
// Microseconds keep every millisecond exact through conversions to and from seconds.
class Date {
public:
    // Seconds between 1970-01-01 and the reference date 2001-01-01T00:00:00Z.
    static constexpr std::int64_t referenceDateOffsetSeconds = 978'307'200;

    constexpr Date() = default;

    static constexpr Date fromMicrosecondsSince1970(std::int64_t microseconds) {
        return Date(microseconds);
    }
    static constexpr Date fromMillisecondsSince1970(std::int64_t milliseconds) {
        return Date(milliseconds * 1000);
    }
    // Rounds to the nearest microsecond, so 0.123 s never turns into 0.122999 s.
    static Date fromTimeIntervalSince1970(double seconds) {
        return Date(static_cast<std::int64_t>(std::llround(seconds * 1e6)));
    }
    static Date fromTimeIntervalSinceReferenceDate(double seconds) {
        return Date(static_cast<std::int64_t>(std::llround(seconds * 1e6)) +
                    referenceDateOffsetSeconds * 1'000'000);
    }
    static Date now() {
        auto since = std::chrono::system_clock::now().time_since_epoch();
        return Date(std::chrono::duration_cast<std::chrono::microseconds>(since).count());
    }

    constexpr std::int64_t microsecondsSince1970() const { return microseconds_; }
    double timeIntervalSince1970() const { return static_cast<double>(microseconds_) / 1e6; }
    double timeIntervalSinceReferenceDate() const {
        return static_cast<double>(microseconds_ - referenceDateOffsetSeconds * 1'000'000) / 1e6;
    }

    constexpr auto operator<=>(const Date&) const = default;

private:
    constexpr explicit Date(std::int64_t microseconds) : microseconds_(microseconds) {}
    std::int64_t microseconds_ = 0;
};

}  // namespace platform

template <>
struct std::hash<platform::Date> {
    std::size_t operator()(const platform::Date& date) const noexcept {
        return std::hash<std::int64_t>{}(date.microsecondsSince1970());
    }
};
