#pragma once

#include <memory>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/sink.h>

namespace QuorvanePlatform {

// The process-wide logger, made on first use.
//
// Each line reads "HH:mm:ss File.function:line <mark> message" with the marks
// 🔍 verbose, 🐸 debug, ℹ️ info, ⚠️ warning and ❌ error; verbose and debug lines
// are dropped. Lines go to the system log when one is present, to standard error
// otherwise. Use the QLOG_* macros below rather than calling this class directly; their
// format strings are checked at compile time, so log run-time text as QLOG_INFO("{}", text).
class Log {
public:
    // The one logger of the process; safe to call from any thread.
    static spdlog::logger& logger();

    template <typename... Args>
    static void write(spdlog::level::level_enum level, const char* file, const char* function, int line,
                      spdlog::format_string_t<Args...> format, Args&&... args) {
        // spdlog checks the level before it formats, so dropped lines cost no formatting.
        logger().log(spdlog::source_loc{file, line, function}, level, format, std::forward<Args>(args)...);
    }

    // Sends every following line to `destination` (not null) alone, formatted as above.
    static void setDestination(spdlog::sink_ptr destination);
    // Sends lines back to the system log (or standard error).
    static void restoreDefaultDestination();
};

}  // namespace QuorvanePlatform

#define QLOG_AT_LEVEL_(level, ...) ::QuorvanePlatform::Log::write((level), __FILE__, __func__, __LINE__, __VA_ARGS__)

#define QLOG_VERBOSE(...) QLOG_AT_LEVEL_(::spdlog::level::trace, __VA_ARGS__)
#define QLOG_DEBUG(...) QLOG_AT_LEVEL_(::spdlog::level::debug, __VA_ARGS__)
#define QLOG_INFO(...) QLOG_AT_LEVEL_(::spdlog::level::info, __VA_ARGS__)
#define QLOG_WARNING(...) QLOG_AT_LEVEL_(::spdlog::level::warn, __VA_ARGS__)
#define QLOG_ERROR(...) QLOG_AT_LEVEL_(::spdlog::level::err, __VA_ARGS__)
