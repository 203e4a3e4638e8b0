#pragma once

// What the benchmarks that hold a path against its floor share: both are warmed up, then timed
// in alternating rounds of a few runs each, and every round gives one ratio (path time / floor
// time), reported as min and median with the median time of each.

#include <benchmark/benchmark.h>

#include <zlib.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

namespace QuorvaneBenchmarks {

constexpr int warmUpRounds = 2;

template <typename Work>
double secondsOf(int runs, Work&& work) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One round of each per iteration of `state`, which is to use manual time: the path's time per
// run is the iteration's. Counters ratio_min, ratio_median, path_ms and floor_ms.
template <typename Path, typename Floor>
void alternate(benchmark::State& state, int runsPerRound, Path&& path, Floor&& floor) {
    for (int i = 0; i < warmUpRounds; ++i) {
        secondsOf(runsPerRound, path);
        secondsOf(runsPerRound, floor);
    }
    std::vector<double> ratios, pathTimes, floorTimes;
    for (auto _ : state) {
        double pathTime = secondsOf(runsPerRound, path);
        double floorTime = secondsOf(runsPerRound, floor);
        ratios.push_back(pathTime / floorTime);
        pathTimes.push_back(pathTime / runsPerRound);
        floorTimes.push_back(floorTime / runsPerRound);
        state.SetIterationTime(pathTime / runsPerRound);
    }
    if (ratios.empty()) return;
    state.counters["ratio_min"] = *std::ranges::min_element(ratios);
    state.counters["ratio_median"] = median(ratios);
    state.counters["path_ms"] = median(pathTimes) * 1e3;
    state.counters["floor_ms"] = median(floorTimes) * 1e3;
}

// zlib at level 9 into one stream, with its state and output buffer made once: the least any
// compressed copy of the bytes costs.
class KeptDeflate {
public:
    explicit KeptDeflate(std::size_t largestInput) : out_(compressBound(static_cast<uLong>(largestInput))) {
        deflateInit(&stream_, Z_BEST_COMPRESSION);
    }
    ~KeptDeflate() { deflateEnd(&stream_); }
    KeptDeflate(const KeptDeflate&) = delete;
    KeptDeflate& operator=(const KeptDeflate&) = delete;

    // The compressed size.
    std::size_t compress(std::span<const std::uint8_t> bytes) {
        deflateReset(&stream_);
        stream_.next_in = const_cast<Bytef*>(bytes.data());
        stream_.avail_in = static_cast<uInt>(bytes.size());
        stream_.next_out = out_.data();
        stream_.avail_out = static_cast<uInt>(out_.size());
        deflate(&stream_, Z_FINISH);
        return stream_.total_out;
    }

private:
    z_stream stream_{};
    std::vector<std::uint8_t> out_;
};

}  // namespace QuorvaneBenchmarks
