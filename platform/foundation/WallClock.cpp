/*
 * Gives the current time as whole milliseconds since 1970. The time comes from Date, or, while a
 * ScopedWallClockOverride lives, from its function of seconds as a double. Overrides nest: each
 * saves the one it replaced and puts it back when destroyed, so they must end in reverse order.
 */
#include "platform/foundation/WallClock.h"

#include "platform/foundation/Date.h"

#include <cmath>
#include <mutex>
#include <sstream>
#include <utility>

namespace QuorvanePlatform {
namespace {

std::mutex overrideMutex;
std::function<double()> wallClockOverride;

// 2^63, exactly representable as a double; the int64 range is [-2^63, 2^63).
constexpr double int64Bound = 9223372036854775808.0;

}  // namespace

std::string MillisecondsOutOfRange::description() const {
    std::ostringstream text;
    text << "the time " << secondsSince1970 << " s since 1970 does not fit 64-bit milliseconds";
    return text.str();
}

std::expected<std::int64_t, MillisecondsOutOfRange> millisecondsSince1970(double secondsSince1970) {
    // trunc rounds toward zero: 1.2345 s gives 1234 ms and -1.2345 s gives -1234 ms. The range is
    // checked before the cast, since casting an out-of-range double to int64 is undefined.
    double milliseconds = std::trunc(secondsSince1970 * 1000.0);
    if (!(milliseconds >= -int64Bound && milliseconds < int64Bound)) {  // also refuses NaN
        return std::unexpected(MillisecondsOutOfRange{secondsSince1970});
    }
    return static_cast<std::int64_t>(milliseconds);
}

std::expected<std::int64_t, MillisecondsOutOfRange> currentTimeMillis() {
    std::function<double()> source;
    {
        std::lock_guard lock(overrideMutex);
        // The function is copied under the lock and called after it is released, so the lock is
        // not held while it runs.
        source = wallClockOverride;
    }
    if (source) return millisecondsSince1970(source());
    // The integer path: exact, and always in range.
    return Date::now().microsecondsSince1970() / 1000;
}

ScopedWallClockOverride::ScopedWallClockOverride(std::function<double()> secondsSince1970) {
    std::lock_guard lock(overrideMutex);
    // The replaced override is kept in previous_ for the destructor to restore.
    previous_ = std::exchange(wallClockOverride, std::move(secondsSince1970));
}

ScopedWallClockOverride::~ScopedWallClockOverride() {
    std::lock_guard lock(overrideMutex);
    wallClockOverride = std::move(previous_);
}

}  // namespace QuorvanePlatform
