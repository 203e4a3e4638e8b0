#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <string>

namespace QuorvanePlatform {

// A wall-clock reading that does not fit a signed 64-bit count of milliseconds (or is not a
// number at all).
struct MillisecondsOutOfRange {
    double secondsSince1970 = 0;
    std::string description() const;
};

// Seconds since 1970 as whole milliseconds, truncated toward zero.
std::expected<std::int64_t, MillisecondsOutOfRange> millisecondsSince1970(double secondsSince1970);

// The current wall-clock time in whole milliseconds since 1970.
std::expected<std::int64_t, MillisecondsOutOfRange> currentTimeMillis();

// Makes currentTimeMillis() read `secondsSince1970` instead of the system clock while it lives;
// for tests of what happens at odd clock readings.
class ScopedWallClockOverride {
public:
    explicit ScopedWallClockOverride(std::function<double()> secondsSince1970);
    ~ScopedWallClockOverride();
    ScopedWallClockOverride(const ScopedWallClockOverride&) = delete;
    ScopedWallClockOverride& operator=(const ScopedWallClockOverride&) = delete;

private:
    std::function<double()> previous_;
};

}  // namespace QuorvanePlatform
