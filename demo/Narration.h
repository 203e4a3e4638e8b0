#pragma once

#include <cstdio>
#include <string_view>

#include <fmt/format.h>

namespace QuorvaneDemo {

// One line of the demo's story on standard output, written whole so that it never mixes with
// a log line another thread writes at the same moment.
inline void narrate(std::string_view line) {
    fmt::print(stdout, "demo | {}\n", line);
    std::fflush(stdout);
}

}  // namespace QuorvaneDemo
