#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "QuorvaneSDK/QuorvaneCore.h"
#include "demo/AcceptingOverlay.h"
#include "demo/HostApp.h"
#include "demo/NarratingHostDelegate.h"
#include "platform/Cancellable.h"
#include "tests/support/QuorvaneBackend.h"
#include "tests/support/TestHub.h"

namespace QuorvaneDemo {

struct AgentEvent;

struct DemoOptions {
    // where to write the last JPEG received; session-replay.html goes beside it
    std::optional<std::filesystem::path> lastFramePath;
    std::chrono::milliseconds stepLimit = std::chrono::seconds(10);
    // When set, the session streams frames this long after its first ones, and `sample` is
    // called before the core is made ("host"), once a second while streaming ("streaming") and
    // once the session has ended ("ended").
    std::chrono::seconds streamFor{0};
    std::function<void(std::string_view phase)> sample;
};

// A co-browse from start to end on this machine: the SDK as a host app runs it, against a
// loopback backend and hub, while the demo plays the agent's side through the hub. Drives the
// main run loop on the calling thread, which is the host's main thread.
class CoBrowseDemo {
public:
    explicit CoBrowseDemo(DemoOptions options);

    // 0 when every step completed; otherwise 1, after telling on standard error which step
    // did not.
    int run();

private:
    void makeCore();
    bool connectCustomer();
    bool inviteAndAccept();
    bool startSession();
    bool streamFrames();
    bool keepStreaming();
    bool showWhatTheAgentReceived();
    bool endSession();
    bool checkRedaction(const AgentEvent& frame);
    void writeReplayPage(const std::filesystem::path& page);
    bool stopCore(bool sessionCompleted);

    // Runs the main loop until `done` holds; false after the step limit, or at once when
    // the SDK reports that registration failed.
    bool waitFor(std::string_view what, const std::function<bool()>& done);
    bool fail(std::string_view message) const;
    void pushState(const nlohmann::json& state);
    std::size_t eventsOfType(std::string_view type) const;
    bool captureIsRunning();

    const DemoOptions options_;
    // Outlives the core, whose screen captures its window.
    HostApp hostApp_;
    test_support::QuorvaneBackend backend_{"demo-access-token", "silo-demo"};
    testsupport::TestHub hub_;
    std::shared_ptr<AcceptingOverlay> overlay_;
    std::shared_ptr<NarratingHostDelegate> hostDelegate_ = std::make_shared<NarratingHostDelegate>();
    // Set from the SDK's start-up task, which may outlive this object.
    std::shared_ptr<std::atomic<bool>> registrationFailed_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<QuorvaneSDK::QuorvaneCore> core_;
    platform::Cancellable statusObservation_;
};

}  // namespace QuorvaneDemo
