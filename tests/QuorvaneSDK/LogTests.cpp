/*
 * Checks the platform logger through a LogCapture owned by each fixture: the line shape "HH:mm:ss
 * File.function:line mark message", one mark per level, dropping of verbose and debug lines,
 * formatting only of written lines, cutting of long messages, switching back to the default
 * destination, and whole lines under concurrent writers. The last test runs its threads into the
 * logger's first use, which needs a process of its own.
 */
#include "platform/foundation/Log.h"

#include <gtest/gtest.h>

#include <latch>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/QuorvaneSDK/LogCapture.h"

namespace {

class LogTest : public ::testing::Test {
protected:
    QuorvaneSDKTests::LogCapture log;
};

// True when `line` starts with a local time of day "HH:mm:ss" and a space.
bool startsWithTimeOfDay(std::string_view line) {
    // Each position is checked against its own upper digit, so times from 00:00:00 up to 29:59:59
    // pass; this checks the shape, not a real clock time.
    auto digit = [&](std::size_t i, char max) { return line[i] >= '0' && line[i] <= max; };
    // A size above 9 requires at least one character after the space.
    return line.size() > 9 && digit(0, '2') && digit(1, '9') && line[2] == ':' && digit(3, '5') && digit(4, '9') &&
           line[5] == ':' && digit(6, '5') && digit(7, '9') && line[8] == ' ';
}

// Counts how often it is formatted.
struct FormatCounter {
    int* count;
};

}  // namespace

// Formatting a FormatCounter adds one to its counter and prints "counted", so a test sees whether
// and how often the logger formatted its arguments.
template <>
struct fmt::formatter<FormatCounter> : fmt::formatter<std::string_view> {
    auto format(const FormatCounter& counter, fmt::format_context& context) const {
        ++*counter.count;
        return fmt::formatter<std::string_view>::format("counted", context);
    }
};

namespace {

TEST_F(LogTest, InfoLineCarriesTimeFileFunctionLineMarkAndMessage) {
    // Names the next line, where the macro records its call site.
    const int line = __LINE__ + 1;  // the line of the log call below
    QLOG_INFO("connected to {} after {} tries", "hub", 3);

    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string expectedTail =
        " LogTests.TestBody:" + std::to_string(line) + " ℹ️ connected to hub after 3 tries\n";
    EXPECT_TRUE(startsWithTimeOfDay(lines[0])) << lines[0];
    // substr(8) skips the time, which changes from run to run.
    EXPECT_EQ(lines[0].substr(8), expectedTail);
}

TEST_F(LogTest, AMessageIsCutAtACharacterBoundaryPastItsBound) {
    // "é" is two bytes; 8191 bytes of "a" put the bound inside the first "é".
    const std::string message = std::string(8191, 'a') + std::string(500'000, 'x') + "é";
    const std::string split = std::string(8191, 'a') + "é" + std::string(100, 'x');
    QLOG_INFO("{}", message);
    QLOG_INFO("{}", split);
    QLOG_INFO("{}", std::string(8192, 'b'));

    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 3u);
    // The 8192-byte bound keeps 8191 "a" and one "x"; what is left, 499,999 "x" plus the two bytes
    // of "é", is 500,001 bytes.
    EXPECT_TRUE(lines[0].ends_with(" ℹ️ " + std::string(8191, 'a') + "x… (500001 bytes more)\n"))
        << lines[0].substr(lines[0].size() - 40);
    // Here the bound falls inside "é", so the cut moves back to 8191 bytes, and the two bytes of
    // "é" plus 100 "x" give 102 bytes more.
    EXPECT_TRUE(lines[1].ends_with(" ℹ️ " + std::string(8191, 'a') + "… (102 bytes more)\n"))
        << lines[1].substr(lines[1].size() - 40);
    // A message of exactly 8192 bytes is written whole.
    EXPECT_TRUE(lines[2].ends_with(" ℹ️ " + std::string(8192, 'b') + "\n"));
}

TEST_F(LogTest, EachLevelHasItsMarkAndVerboseAndDebugAreDropped) {
    QLOG_VERBOSE("verbose");
    QLOG_DEBUG("debug");
    QLOG_INFO("info");
    QLOG_WARNING("warning");
    QLOG_ERROR("error");

    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::string> expectedEndings{"ℹ️ info\n", "⚠️ warning\n", "❌ error\n"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].ends_with(" " + expectedEndings[i])) << lines[i];
        // Byte 0x1b starts a terminal colour sequence, so none may appear.
        EXPECT_EQ(lines[i].find('\x1b'), std::string::npos) << "no colour codes";
    }
}

TEST_F(LogTest, MessageIsFormattedOnlyWhenTheLineIsWritten) {
    int count = 0;
    // Verbose and debug fall below the info level, so their arguments are never formatted.
    QLOG_VERBOSE("{}", FormatCounter{&count});
    QLOG_DEBUG("{}", FormatCounter{&count});
    EXPECT_EQ(count, 0);

    QLOG_INFO("{}", FormatCounter{&count});
    EXPECT_EQ(count, 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.lines()[0].ends_with(" counted\n"));
}

TEST_F(LogTest, RestoringTheDefaultDestinationStopsTheCapture) {
    QLOG_INFO("captured");
    QuorvanePlatform::Log::restoreDefaultDestination();
    QLOG_INFO("not captured");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(LogTest, ConcurrentLinesAreAllWrittenWhole) {
    constexpr int threadCount = 8;
    constexpr int linesPerThread = 50;
    std::vector<std::jthread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < linesPerThread; ++i) QLOG_WARNING("thread {} line {}", t, i);
        });
    }
    // Clearing the jthreads joins them all, so every line is written before the capture is read.
    threads.clear();

    auto lines = log.lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(threadCount * linesPerThread));
    std::set<std::string> messages;
    for (const auto& line : lines) {
        ASSERT_TRUE(startsWithTimeOfDay(line)) << line;
        // Inside a lambda the function part of the location is "operator()".
        ASSERT_TRUE(line.substr(8).starts_with(" LogTests.operator():")) << line;
        auto mark = line.find(" ⚠️ thread ");
        ASSERT_NE(mark, std::string::npos) << line;
        ASSERT_TRUE(line.ends_with("\n")) << line;
        // Keying on the text from the mark on: 400 distinct messages for 400 lines means no
        // thread-and-line pair was written twice or lost.
        messages.insert(line.substr(mark));
    }
    EXPECT_EQ(messages.size(), lines.size()) << "every line written once";
}

// ctest runs each test in its own process, so here the threads race for the very
// first use of the logger.
TEST(LogFirstUse, ConcurrentFirstUseMakesOneLogger) {
    constexpr int threadCount = 8;
    // The latch holds all eight threads until each has arrived, so they reach logger() together.
    std::latch start(threadCount);
    std::vector<spdlog::logger*> seen(threadCount);
    std::vector<std::jthread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            seen[t] = &QuorvanePlatform::Log::logger();
            QLOG_DEBUG("first use from thread {}", t);
        });
    }
    threads.clear();

    for (auto* logger : seen) EXPECT_EQ(logger, seen.front());
    // The single logger starts at the info level.
    EXPECT_EQ(seen.front()->level(), spdlog::level::info);
}

}  // namespace
