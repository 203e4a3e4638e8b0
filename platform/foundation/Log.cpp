#include "platform/foundation/Log.h"

#include <syslog.h>
#include <unistd.h>
#include <array>
#include <filesystem>
#include <string_view>

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/sinks/syslog_sink.h>

namespace QuorvanePlatform {
namespace {

constexpr const char* systemLogSocket = "/dev/log";
constexpr const char* systemLogIdent = "Main";
// 'N' (file name without directory and extension), 'k' (level mark) and 'V' (the message,
// bounded) are our own flags; spdlog does not use these letters.
constexpr const char* linePattern = "%H:%M:%S %N.%!:%# %k %V";
// Messages can carry text a server sent; a line keeps this much of it, so one message cannot
// fill the system log.
constexpr std::size_t maximumMessageBytes = 8 * 1024;

std::string_view fileStem(std::string_view path) {
    if (auto slash = path.find_last_of('/'); slash != std::string_view::npos) { path.remove_prefix(slash + 1); }
    if (auto dot = path.find_last_of('.'); dot != std::string_view::npos && dot > 0) { path = path.substr(0, dot); }
    return path;
}

std::string_view levelMark(spdlog::level::level_enum level) {
    switch (level) {
    case spdlog::level::trace: return "🔍";
    case spdlog::level::debug: return "🐸";
    case spdlog::level::info: return "ℹ️";
    case spdlog::level::warn: return "⚠️";
    case spdlog::level::err: return "❌";
    default: return spdlog::level::to_short_c_str(level);
    }
}

void append(std::string_view text, spdlog::memory_buf_t& dest) { dest.append(text.data(), text.data() + text.size()); }

class FileStemFlag final : public spdlog::custom_flag_formatter {
public:
    void format(const spdlog::details::log_msg& msg, const std::tm&, spdlog::memory_buf_t& dest) override {
        if (msg.source.filename != nullptr) append(fileStem(msg.source.filename), dest);
    }
    std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<FileStemFlag>(); }
};

class LevelMarkFlag final : public spdlog::custom_flag_formatter {
public:
    void format(const spdlog::details::log_msg& msg, const std::tm&, spdlog::memory_buf_t& dest) override {
        append(levelMark(msg.level), dest);
    }
    std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<LevelMarkFlag>(); }
};

class BoundedMessageFlag final : public spdlog::custom_flag_formatter {
public:
    void format(const spdlog::details::log_msg& msg, const std::tm&, spdlog::memory_buf_t& dest) override {
        std::string_view message(msg.payload.data(), msg.payload.size());
        if (message.size() <= maximumMessageBytes) return append(message, dest);
        std::size_t cut = maximumMessageBytes;
        // Not inside a UTF-8 sequence: continuation bytes are 10xxxxxx.
        while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;
        append(message.substr(0, cut), dest);
        append(fmt::format("… ({} bytes more)", message.size() - cut), dest);
    }
    std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<BoundedMessageFlag>(); }
};

std::unique_ptr<spdlog::formatter> makeLineFormatter(std::string eol) {
    auto formatter = std::make_unique<spdlog::pattern_formatter>(spdlog::pattern_time_type::local, std::move(eol));
    formatter->add_flag<FileStemFlag>('N');
    formatter->add_flag<LevelMarkFlag>('k');
    formatter->add_flag<BoundedMessageFlag>('V');
    formatter->set_pattern(linePattern);
    return formatter;
}

spdlog::sink_ptr makeDefaultDestination() {
    if (::access(systemLogSocket, W_OK) == 0) {
        // The system log ends each entry itself, so lines carry no newline of their own.
        auto sink = std::make_shared<spdlog::sinks::syslog_sink_mt>(systemLogIdent, LOG_PID, LOG_USER, true);
        sink->set_formatter(makeLineFormatter(""));
        return sink;
    }
    auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    sink->set_formatter(makeLineFormatter("\n"));
    return sink;
}

// The logger writes into a distributing sink whose one destination can be swapped
// under the sink's lock while other threads log.
struct Logging {
    std::shared_ptr<spdlog::sinks::dist_sink_mt> router = std::make_shared<spdlog::sinks::dist_sink_mt>();
    // Made once: the system log sink opens the process's connection to the system log.
    spdlog::sink_ptr defaultDestination = makeDefaultDestination();
    spdlog::logger logger{"Quorvane", router};

    Logging() {
        logger.set_level(spdlog::level::info);
        router->set_sinks({defaultDestination});
    }
};

Logging& logging() {
    // Made once, even when several threads log first at the same time, and never
    // destroyed, so that threads still running at exit can log safely.
    static Logging* const instance = new Logging();
    return *instance;
}

}  // namespace

spdlog::logger& Log::logger() { return logging().logger; }

void Log::setDestination(spdlog::sink_ptr destination) {
    destination->set_formatter(makeLineFormatter("\n"));
    logging().router->set_sinks({std::move(destination)});
}

void Log::restoreDefaultDestination() {
    auto& state = logging();
    state.router->set_sinks({state.defaultDestination});
}

}  // namespace QuorvanePlatform
