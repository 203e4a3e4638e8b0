#pragma once

#include <chrono>

namespace test_support {

// Tests wait for outcomes, not for a time. Each wait still has a bound, so that a hang ends
// with a message instead of blocking the run: two minutes, far beyond what any loaded or
// sanitized run takes to reach an outcome, and still within ctest's time-out of five.
inline constexpr std::chrono::seconds hangGuard{120};

}  // namespace test_support
