#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuorvaneDemo {

// The process's resident memory, sampled at the phases of a co-browse and told as the growth
// over what the host used before the SDK was made: one line per sample, then a summary of the
// peak and of the growth while frames were streaming, and of where the growth lies: the resident
// bytes of each mapped file (code, read-only data, fonts) and of anonymous memory.
class MemoryReport {
public:
    // "host" (before the core), "streaming" (once a second while frames flow), "ended".
    void sample(std::string_view phase);
    void summarise() const;

    // Resident bytes of this process, from /proc/self/statm.
    static std::optional<double> residentBytes();
    // Resident bytes by what is mapped: a file's name, "[heap]", "[stack]" or "anonymous".
    static std::map<std::string, double> residentBytesByMapping();

private:
    struct Sample {
        double seconds;
        double resident;
    };
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::optional<double> host_;
    std::vector<Sample> streaming_;
    double peak_ = 0;
    std::optional<double> ended_;
    std::map<std::string, double> hostMappings_;
    std::map<std::string, double> endedMappings_;
};

}  // namespace QuorvaneDemo
