/*
 * Reads this process's resident memory from /proc in two ways: a total from statm, and a breakdown
 * from smaps that adds each Rss line to the name of the mapping header above it. sample() takes
 * the "host" baseline and its breakdown first, then measures each later phase against it, keeping
 * a peak, the streaming samples, and the "ended" total and breakdown. summarise() needs the host
 * sample and at least two streaming samples.
 */
#include "demo/MemoryReport.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "demo/Narration.h"

namespace QuorvaneDemo {
namespace {

constexpr double megabyte = 1024.0 * 1024.0;

// Divides by 1024 squared, so 1572864 bytes prints as "1.5 MB"; the signed form adds a leading
// sign.
std::string megabytes(double bytes) { return fmt::format("{:.1f} MB", bytes / megabyte); }

std::string signedMegabytes(double bytes) { return fmt::format("{:+.1f} MB", bytes / megabyte); }

// What a line of /proc/self/smaps that opens a mapping maps: the file's name without its folder,
// the kernel's name for it in brackets, or "anonymous".
std::string mappingName(const std::string& line) {
    std::istringstream fields(line);
    std::string range, permissions, offset, device, inode, path;
    // The first five fields are the address range, permissions, offset, device and inode; the rest
    // of the line, spaces included, is the path, which is empty for anonymous memory.
    fields >> range >> permissions >> offset >> device >> inode;
    std::getline(fields >> std::ws, path);
    if (path.empty()) return "anonymous";
    if (path.front() == '[') return path;
    // For a name without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole
    // name is kept.
    return path.substr(path.find_last_of('/') + 1);
}

// The mappings whose resident bytes grew most, largest first.
std::vector<std::pair<std::string, double>> largestGrowth(const std::map<std::string, double>& before,
                                                          const std::map<std::string, double>& after) {
    std::vector<std::pair<std::string, double>> growth;
    for (const auto& [name, bytes] : after) {
        auto found = before.find(name);
        // A mapping that is absent before counts from zero; one present only before is not listed,
        // so a mapping that vanished never shows.
        growth.emplace_back(name, bytes - (found == before.end() ? 0 : found->second));
    }
    std::ranges::sort(growth, [](const auto& a, const auto& b) { return a.second > b.second; });
    return growth;
}

}  // namespace

std::map<std::string, double> MemoryReport::residentBytesByMapping() {
    std::map<std::string, double> resident;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    std::string current = "anonymous";
    while (std::getline(smaps, line)) {
        if (line.starts_with("Rss:")) {
            std::istringstream fields(line.substr(4));
            double kilobytes = 0;
            // Rss is given in kilobytes, so "Rss: 12 kB" adds 12288 bytes; mappings that share a
            // name add up.
            if (fields >> kilobytes) resident[current] += kilobytes * 1024;
        } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line.front())) &&
                   line.find('-') < line.find(' ')) {
            // The dash test rejects field lines that start with a hex letter, such as
            // "Anonymous:", whose first space comes before any dash.
            current = mappingName(line);
        }
    }
    return resident;
}

std::optional<double> MemoryReport::residentBytes() {
    std::ifstream statm("/proc/self/statm");
    double size = 0;
    double resident = 0;
    if (!(statm >> size >> resident)) return std::nullopt;
    // The second statm field counts resident pages, so 5000 pages of 4096 bytes give 20480000
    // bytes.
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void MemoryReport::sample(std::string_view phase) {
    auto resident = residentBytes();
    if (!resident) return narrate("memory: /proc/self/statm is not readable");
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    if (phase == "host") {
        host_ = *resident;
        hostMappings_ = residentBytesByMapping();
        narrate(fmt::format("memory: host before the SDK {}", megabytes(*resident)));
        return;
    }
    double base = host_.value_or(0);
    peak_ = std::max(peak_, *resident - base);
    if (phase == "streaming") streaming_.push_back({seconds, *resident});
    if (phase == "ended") {
        ended_ = *resident;
        endedMappings_ = residentBytesByMapping();
    }
    narrate(fmt::format("memory: {:>6.1f} s {:<9} resident {} over the host {}", seconds, phase, megabytes(*resident),
                        signedMegabytes(*resident - base)));
}

void MemoryReport::summarise() const {
    if (!host_ || streaming_.size() < 2) return narrate("memory: too few samples for a summary");
    const auto& first = streaming_.front();
    const auto& last = streaming_.back();
    // The growth over the second half of the stream, once start-up allocations have settled.
    const auto& middle = streaming_[streaming_.size() / 2];
    // With 60 samples the rate spans index 30 to 59; equal timestamps give a rate of zero instead
    // of a division by zero.
    double minutes = (last.seconds - middle.seconds) / 60;
    double perMinute = minutes > 0 ? (last.resident - middle.resident) / minutes : 0;
    narrate(fmt::format("memory: over the host at the first streamed second {}, at the last {}, peak {}",
                        signedMegabytes(first.resident - *host_), signedMegabytes(last.resident - *host_),
                        signedMegabytes(peak_)));
    narrate(fmt::format("memory: growth over the second half of the stream {} per minute", signedMegabytes(perMinute)));
    if (!ended_) return;
    narrate(fmt::format("memory: after the session ended {}", signedMegabytes(*ended_ - *host_)));
    // Where that growth lies, down to a tenth of a megabyte.
    for (const auto& [name, bytes] : largestGrowth(hostMappings_, endedMappings_)) {
        // The list is sorted largest first, so the first entry under 0.1 MB ends the listing.
        if (bytes < 0.1 * megabyte) break;
        narrate(fmt::format("memory:   {:>8} {}", signedMegabytes(bytes), name));
    }
}

}  // namespace QuorvaneDemo
