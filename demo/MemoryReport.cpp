#include "demo/MemoryReport.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "demo/Narration.h"

namespace QuorvaneDemo {
namespace {

constexpr double megabyte = 1024.0 * 1024.0;

std::string megabytes(double bytes) { return fmt::format("{:.1f} MB", bytes / megabyte); }

std::string signedMegabytes(double bytes) { return fmt::format("{:+.1f} MB", bytes / megabyte); }

}  // namespace

std::optional<double> MemoryReport::residentBytes() {
    std::ifstream statm("/proc/self/statm");
    double size = 0;
    double resident = 0;
    if (!(statm >> size >> resident)) return std::nullopt;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void MemoryReport::sample(std::string_view phase) {
    auto resident = residentBytes();
    if (!resident) return narrate("memory: /proc/self/statm is not readable");
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    if (phase == "host") {
        host_ = *resident;
        narrate(fmt::format("memory: host before the SDK {}", megabytes(*resident)));
        return;
    }
    double base = host_.value_or(0);
    peak_ = std::max(peak_, *resident - base);
    if (phase == "streaming") streaming_.push_back({seconds, *resident});
    if (phase == "ended") ended_ = *resident;
    narrate(fmt::format("memory: {:>6.1f} s {:<9} resident {} over the host {}", seconds, phase,
                        megabytes(*resident), signedMegabytes(*resident - base)));
}

void MemoryReport::summarise() const {
    if (!host_ || streaming_.size() < 2) return narrate("memory: too few samples for a summary");
    const auto& first = streaming_.front();
    const auto& last = streaming_.back();
    // The growth over the second half of the stream, once start-up allocations have settled.
    const auto& middle = streaming_[streaming_.size() / 2];
    double minutes = (last.seconds - middle.seconds) / 60;
    double perMinute = minutes > 0 ? (last.resident - middle.resident) / minutes : 0;
    narrate(fmt::format("memory: over the host at the first streamed second {}, at the last {}, peak {}",
                        signedMegabytes(first.resident - *host_), signedMegabytes(last.resident - *host_),
                        signedMegabytes(peak_)));
    narrate(fmt::format("memory: growth over the second half of the stream {} per minute", signedMegabytes(perMinute)));
    if (ended_) narrate(fmt::format("memory: after the session ended {}", signedMegabytes(*ended_ - *host_)));
}

}  // namespace QuorvaneDemo
