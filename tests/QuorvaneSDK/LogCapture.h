/*
 * Sends the platform logger's output to an in-memory spdlog sink while a LogCapture lives, and
 * lets tests read, count and wait for the captured lines. The sink formats each record with its
 * formatter and stores the whole line under the sink's mutex, then wakes any waiter through a
 * condition variable; every reader copies or scans the lines under that same mutex. The destructor
 * restores the default destination rather than whatever was set before, so one capture nested
 * inside another does not hand output back to the outer one.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/sinks/base_sink.h>

#include "platform/foundation/Log.h"

namespace QuorvaneSDKTests {

// Captures the process logger's lines while it lives.
class LogCapture {
public:
    LogCapture() { QuorvanePlatform::Log::setDestination(sink_); }
    ~LogCapture() { QuorvanePlatform::Log::restoreDefaultDestination(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const { return sink_->lines(); }

    // The lines holding `text`.
    std::vector<std::string> linesContaining(std::string_view text) const {
        std::vector<std::string> found;
        for (auto& line : lines()) {
            if (line.find(text) != std::string::npos) found.push_back(line);
        }
        return found;
    }
    // Counted in place: a test may poll it while the log holds long lines.
    std::size_t count(std::string_view text) const { return sink_->count(text); }
    bool contains(std::string_view text) const { return count(text) > 0; }
    // Waits until `count` lines hold `text` (lines written on another thread, say); false if that
    // takes minutes.
    bool waitFor(std::string_view text, std::size_t count = 1) const { return sink_->waitFor(text, count); }
    // The message part of each line (after the level mark), in order.
    std::vector<std::string> messages() const {
        std::vector<std::string> result;
        for (auto& line : lines()) {
            // "HH:mm:ss File.function:line <mark> message"
            auto afterLocation = line.find(' ', 9);
            // The next space ends the level mark; a line lacking either space is kept whole.
            auto afterMark = afterLocation == std::string::npos ? std::string::npos : line.find(' ', afterLocation + 1);
            std::string message = afterMark == std::string::npos ? line : line.substr(afterMark + 1);
            while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
            result.push_back(message);
        }
        return result;
    }

private:
    class Sink final : public spdlog::sinks::base_sink<std::mutex> {
    public:
        std::vector<std::string> lines() {
            std::lock_guard lock(mutex_);
            return lines_;
        }
        std::size_t count(std::string_view text) {
            std::lock_guard lock(mutex_);
            return countLocked(text);
        }
        bool waitFor(std::string_view text, std::size_t count) {
            std::unique_lock lock(mutex_);
            // The predicate is rechecked under the lock on each notify; false comes back only when
            // two minutes pass with fewer than `count` matching lines.
            return written_.wait_for(lock, std::chrono::minutes(2), [&] { return countLocked(text) >= count; });
        }

    protected:
        // spdlog's base_sink calls this with mutex_ held, so storing the line and notifying happen
        // under the lock the readers take.
        void sink_it_(const spdlog::details::log_msg& msg) override {
            spdlog::memory_buf_t formatted;
            formatter_->format(msg, formatted);
            lines_.emplace_back(formatted.data(), formatted.size());
            written_.notify_all();
        }
        // Lines are kept in memory only, so there is nothing to flush.
        void flush_() override {}

    private:
        std::size_t countLocked(std::string_view text) const {
            return std::count_if(lines_.begin(), lines_.end(),
                                 [&](const std::string& line) { return line.find(text) != std::string::npos; });
        }

        std::vector<std::string> lines_;
        std::condition_variable written_;
    };

    std::shared_ptr<Sink> sink_ = std::make_shared<Sink>();
};

}  // namespace QuorvaneSDKTests
