// A host program that takes the SDK in as a library: it includes each library's umbrella
// header, runs a few lines of each, and exits with 0 when every check holds.
#include <cstdio>
#include <future>
#include <string>

#include "QuorvaneAPIAcceptor/QuorvaneAPIAcceptor.h"
#include "QuorvaneAPIAccess/QuorvaneAPIAccess.h"
#include "QuorvaneSDK/QuorvaneSDK.h"
#include "platform/QuorvanePlatform.h"
#include "runtime/QuorvaneRuntime.h"
#include "signalr/QuorvaneSignalR.h"

// From the host's own library target named `runtime`.
int hostRuntimeAnswer();

namespace {

// Each failed check adds one, and main's exit code depends only on whether this is zero.
int failures = 0;

// Passes are printed too, so the output lists every check in order.
void check(bool holds, const std::string& what) {
    std::printf("%s: %s\n", holds ? "ok" : "FAILED", what.c_str());
    if (!holds) ++failures;
}

// Copies one char per byte, with no decoding.
std::string text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

int main() {
    const std::string version = QUORVANE_SDK_VERSION_TEXT;
    // The version text must equal the three numeric macros joined by dots.
    check(version == std::to_string(QUORVANE_SDK_VERSION_MAJOR) + "." + std::to_string(QUORVANE_SDK_VERSION_MINOR) +
                         "." + std::to_string(QUORVANE_SDK_VERSION_PATCH),
          "version " + version);
    check(QuorvanePlatform::Bundle::sdk().stringForInfoDictionaryKey(QuorvanePlatform::Bundle::shortVersionStringKey) ==
              version,
          "the SDK bundle's short version is the header's");
    auto meta = QuorvanePlatform::Bundle::sdk().resource("meta_template", "json");
    check(meta && !meta->empty(), "the SDK's embedded resources reach the program");

    try {
        // Reaching the next line means no exception was thrown, which counts as a failure. Only
        // QuorvaneError is caught, so any other exception leaves main.
        QuorvaneSDK::QuorvaneConfig config("user-1", "Ada", std::nullopt, std::nullopt, std::nullopt, "not a UUID");
        check(false, "a device id that is not a UUID is refused");
    } catch (const QuorvaneSDK::QuorvaneError&) { check(true, "a device id that is not a UUID is refused"); }

    // The SDK's hook in the windows' event dispatch is switched on the main queue: asked from
    // outside the main run loop, it takes effect once the loop has run.
    using QuorvaneSDK::WindowEventMonitoring;
    WindowEventMonitoring::monitorEvents(true);
    QuorvanePlatform::RunLoop::main().runUntilIdle();
    check(WindowEventMonitoring::isMonitoringEvents() && QuorvanePlatform::Window::hasEventMonitor(),
          "the SDK's event hook is installed in the windows' event dispatch");
    WindowEventMonitoring::monitorEvents(false);
    QuorvanePlatform::RunLoop::main().runUntilIdle();
    check(!WindowEventMonitoring::isMonitoringEvents() && !QuorvanePlatform::Window::hasEventMonitor(),
          "the SDK's event hook is removed again");

    QuorvaneAPIAcceptor::CoBrowseCursorEvent cursor{"agent", 3, 4};
    auto encoded = QuorvaneAPIAcceptor::CodableHelper::encode(cursor);
    // When encoding fails, "null" is used so the parse still runs and the failed check shows what
    // came out.
    auto encodedText = encoded ? text(*encoded) : std::string("null");
    // Comparing parsed JSON ignores key order and whitespace in the encoded bytes.
    check(nlohmann::json::parse(encodedText) == nlohmann::json{{"i", "agent"}, {"x", 3}, {"y", 4}},
          "an acceptor record encodes: " + encodedText);
    auto decoded = QuorvaneAPIAccess::CodableHelper::decode<QuorvaneAPIAccess::CustomerExternalData>(
        std::string(R"({"externalId":"user-1"})"));
    check(decoded && decoded->externalId == "user-1", "an access record decodes");

    auto made = QuorvaneSignalR::HubConnection::make({});
    // With empty options, make returns an empty result instead of throwing.
    check(!made, "a hub connection without an address is refused");

    auto queue = QuorvanePlatform::DispatchQueue::makeSerial("org.example.consumer.work");
    std::promise<std::string> seen;
    queue->async([&] { seen.set_value(QuorvanePlatform::currentThreadName()); });
    // get() blocks until the queued task has run. The expected thread name is only the tail of the
    // queue label.
    check(seen.get_future().get() == "consumer.work", "a serial queue's thread carries its label");

    std::promise<bool> onTask;
    QuorvanePlatform::Task::detached([&] { onTask.set_value(QuorvanePlatform::Task::isTaskThread()); });
    check(onTask.get_future().get(), "a task runs on the pool");
    // Called after the last task has reported, before main returns.
    QuorvanePlatform::Task::shutdown();

    check(hostRuntimeAnswer() == 42, "the host's own target named runtime links beside the SDK");
    // Exits with 0 only if no check failed.
    return failures == 0 ? 0 : 1;
}
