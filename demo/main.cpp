// quorvane_demo: a co-browse session from start to end on this machine, narrated. The SDK runs
// as a host app would run it, with its own overlay, against local stand-ins of the backend, the
// customer hub and the call, while the program plays the agent's side and taps for the user.
//
//   quorvane_demo [--out PATH]    PATH: where to write the last JPEG frame the agent received;
//                                 beside it user-view.png, what the user saw (the app with the
//                                 SDK's window on top), and session-replay.html, which replays
//                                 what the agent received
//   quorvane_demo --memory SECONDS
//                                 the session at screen scale 3, streaming SECONDS long, with the
//                                 resident memory over the host told once a second

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "demo/CoBrowseDemo.h"
#include "demo/MemoryReport.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Application.h"

namespace {

constexpr std::string_view usage = "usage: quorvane_demo [--out PATH] [--memory SECONDS]\n";

}  // namespace

int main(int argc, char** argv) {
    QuorvaneDemo::DemoOptions options;
    for (int index = 1; index < argc; ++index) {
        std::string_view argument = argv[index];
        if (argument == "--out") {
            if (index + 1 == argc) {
                fmt::print(stderr, "quorvane_demo: --out needs a path\n{}", usage);
                return 2;
            }
            options.lastFramePath = argv[++index];
        } else if (argument == "--memory") {
            int seconds = index + 1 < argc ? std::atoi(argv[index + 1]) : 0;
            if (seconds <= 0) {
                fmt::print(stderr, "quorvane_demo: --memory needs a number of seconds\n{}", usage);
                return 2;
            }
            ++index;
            options.streamFor = std::chrono::seconds(seconds);
        } else if (argument == "--help" || argument == "-h") {
            fmt::print(stdout, "{}", usage);
            return 0;
        } else {
            fmt::print(stderr, "quorvane_demo: unknown argument {}\n{}", argument, usage);
            return 2;
        }
    }

    // The SDK's log lines go with the story, on standard output; a memory report leaves them out.
    QuorvaneDemo::MemoryReport memory;
    if (options.streamFor.count() > 0) {
        QuorvanePlatform::Log::setDestination(std::make_shared<spdlog::sinks::null_sink_mt>());
        QuorvanePlatform::Application::shared().setScreenScale(3);
        options.sample = [&memory](std::string_view phase) { memory.sample(phase); };
    } else {
        QuorvanePlatform::Log::setDestination(std::make_shared<spdlog::sinks::stdout_sink_mt>());
    }

    int status = QuorvaneDemo::CoBrowseDemo(options).run();
    if (status == 0 && options.sample) memory.summarise();
    if (status != 0) {
        // A step failed part-way, so the SDK's threads may still wait on each other or on the
        // stand-in services; leave without running destructors that would wait for them.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(status);
    }
    return 0;
}
