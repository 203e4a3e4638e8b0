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
#include "QuorvaneSDK/UI/OverlayViewController.h"
#include "demo/HostApp.h"
#include "demo/NarratingHostDelegate.h"
#include "loopback/QuorvaneBackend.h"
#include "loopback/TestHub.h"
#include "platform/call/InProcessCallClient.h"
#include "platform/foundation/Cancellable.h"
#include "platform/ui/Image.h"

namespace QuorvaneDemo {

struct AgentEvent;

struct DemoOptions {
    // where to write the last JPEG received; user-view.png (what the user saw) and
    // session-replay.html go beside it
    std::optional<std::filesystem::path> lastFramePath;
    std::chrono::milliseconds stepLimit = std::chrono::seconds(10);
    // When set, the session streams frames this long after its first ones, and `sample` is
    // called before the core is made ("host"), once a second while streaming ("streaming") and
    // once the session has ended ("ended").
    std::chrono::seconds streamFor{0};
    std::function<void(std::string_view phase)> sample;
};

// A co-browse from start to end on this machine: the SDK as a host app runs it, with its own
// overlay, against a loopback backend and hub. The demo plays the agent's side through the hub
// and the in-process call, and the user's by tapping the screen. Drives the main run loop on the
// calling thread, which is the host's main thread.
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
    bool joinCall();
    bool streamFrames();
    bool drawAsTheAgent();
    bool keepStreaming();
    bool showWhatTheAgentReceived();
    bool hangUp();
    bool checkRedaction(const AgentEvent& frame);
    bool writeUserView(const std::filesystem::path& path);
    void writeReplayPage(const std::filesystem::path& page);
    bool stopCore(bool sessionCompleted);

    // Runs the main loop until `done` holds; false after the step limit, or at once when
    // the SDK reports that registration failed.
    bool waitFor(std::string_view what, const std::function<bool()>& done);
    bool fail(std::string_view message) const;
    // A tap where the user sees `view`; false (told) when the touch reached another window.
    bool tap(const QuorvanePlatform::View& view, std::string_view what);
    void pushState(const nlohmann::json& state);
    std::size_t eventsOfType(std::string_view type) const;
    std::size_t framesReceived() const;
    bool captureIsRunning();

    const DemoOptions options_;
    // Outlives the core, whose screen captures its window.
    HostApp hostApp_;
    test_support::QuorvaneBackend backend_{"demo-access-token", "silo-demo"};
    testsupport::TestHub hub_;
    // The calls of the SDK's panel run in this process; the demo scripts the agent's side of them.
    QuorvanePlatform::InProcessCallClientFactory callClients_;
    std::shared_ptr<QuorvaneSDK::OverlayViewController> overlay_;
    std::shared_ptr<NarratingHostDelegate> hostDelegate_ = std::make_shared<NarratingHostDelegate>();
    // Set from the SDK's start-up task, which may outlive this object.
    std::shared_ptr<std::atomic<bool>> registrationFailed_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<QuorvaneSDK::QuorvaneCore> core_;
    QuorvanePlatform::Cancellable statusObservation_;
    // What the user saw while the agent drew, and how many frames the agent had received then.
    std::shared_ptr<const QuorvanePlatform::Image> userView_;
    std::size_t framesBeforeUserView_ = 0;
};

}  // namespace QuorvaneDemo
