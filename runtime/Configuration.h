#pragma once

#include <cstdint>
#include <mutex>

namespace QuorvaneRuntime {

// A half-open range of HTTP status codes: lowerBound included, upperBound excluded.
struct StatusCodeRange {
    std::int64_t lowerBound = 200;
    std::int64_t upperBound = 300;

    constexpr bool contains(std::int64_t code) const { return code >= lowerBound && code < upperBound; }
    constexpr bool operator==(const StatusCodeRange&) const = default;
};

// A client's reply settings: the status codes that count as success (200 up to 300 unless
// changed). Reads and assignments take the lock.
class Configuration {
public:
    StatusCodeRange successfulStatusCodeRange() const {
        std::lock_guard lock(mutex_);
        return successfulStatusCodeRange_;
    }
    void setSuccessfulStatusCodeRange(StatusCodeRange range) {
        std::lock_guard lock(mutex_);
        successfulStatusCodeRange_ = range;
    }

private:
    mutable std::mutex mutex_;
    StatusCodeRange successfulStatusCodeRange_;
};

}  // namespace QuorvaneRuntime
