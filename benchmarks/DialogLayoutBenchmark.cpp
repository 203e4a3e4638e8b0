// What laying out the invitation dialog costs as the agent's name grows, and what its line
// breaking costs over a whole text of that size. Each benchmark times, within one run, the work
// and a plain scan of the same bytes (counting their UTF-8 characters), and reports the time per
// byte and work time / scan time: both stay flat as the size grows a hundredfold when the cost
// is linear in the text's length.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "QuorvaneSDK/UI/IncomingCoBrowseDialog.h"
#include "platform/ui/Font.h"

namespace {

using QuorvaneSDK::IncomingCoBrowseDialog;

// `bytes` of a name: words of Latin letters and two-byte characters.
std::string nameOf(std::size_t bytes) {
    std::string name;
    while (name.size() < bytes) name += "J\u00f6rg Zo\u00eb ";
    name.resize(bytes);
    return name;
}

std::size_t scan(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

double secondsOf(auto&& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void report(benchmark::State& state, std::size_t bytes, double work, double floor) {
    state.counters["ns_per_byte"] = work * 1e9 / static_cast<double>(state.iterations() * bytes);
    state.counters["over_scan"] = work / floor;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The dialog made for the name and laid out on a phone-sized screen, as the overlay shows it.
void DialogLayoutVersusScan(benchmark::State& state) {
    const auto name = nameOf(static_cast<std::size_t>(state.range(0)));
    double work = 0;
    double floor = 0;
    for (auto _ : state) {
        work += secondsOf([&] {
            auto dialog = IncomingCoBrowseDialog::make({name, name, std::nullopt, {}, {}});
            dialog->setFrame({{0, 0}, {390, 844}});
            dialog->layoutIfNeeded();
            benchmark::DoNotOptimize(dialog->cardView()->frame());
        });
        floor += secondsOf([&] { benchmark::DoNotOptimize(scan(name)); });
    }
    report(state, name.size(), work, floor);
}

// The lines of the whole text at the dialog's width, with nothing cut away first.
void TextBlockLinesVersusScan(benchmark::State& state) {
    const auto name = nameOf(static_cast<std::size_t>(state.range(0)));
    const IncomingCoBrowseDialog::TextBlock block(name, QuorvanePlatform::Font::boldSystemFont(17));
    double work = 0;
    double floor = 0;
    for (auto _ : state) {
        work += secondsOf([&] { benchmark::DoNotOptimize(block.lines(266)); });
        floor += secondsOf([&] { benchmark::DoNotOptimize(scan(name)); });
    }
    report(state, name.size(), work, floor);
}

void sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(100)->Arg(10'000)->Arg(1'000'000);
    benchmark->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.5)->Repetitions(5);
    benchmark->ComputeStatistics(
        "min", [](const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); });
}

BENCHMARK(DialogLayoutVersusScan)->Apply(sizes);
BENCHMARK(TextBlockLinesVersusScan)->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
