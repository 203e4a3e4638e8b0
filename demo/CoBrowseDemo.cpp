#include "demo/CoBrowseDemo.h"

#include <fstream>

#include <fmt/format.h>

#include "QuorvaneAPIAcceptor/QuorvaneAPIAcceptorAPI.h"
#include "QuorvaneAPIAccess/QuorvaneAPIAccessAPI.h"
#include "QuorvaneSDK/Capture/ScreenshotScheduler.h"
#include "demo/AgentView.h"
#include "demo/Narration.h"
#include "demo/ReplayPage.h"
#include "platform/Bundle.h"
#include "platform/RunLoop.h"
#include "tests/QuorvaneSDK/HubTestSupport.h"

namespace QuorvaneDemo {
namespace {

using Backend = test_support::QuorvaneBackend;
using Status = QuorvaneSDK::QuorvaneCore::CoBrowseStatus;
using nlohmann::json;

constexpr const char* organisationId = "org-demo";
constexpr const char* deviceId = "6B1F3C2A-8D4E-4F60-9A7B-C5D3E2F1A0B9";
constexpr const char* coBrowseId = "cb-demo-1";
constexpr const char* agentName = "Alex";

std::string describe(const Status& status) {
    switch (status.kind) {
        case Status::Kind::requested: return fmt::format("requested (position {})", status.position);
        case Status::Kind::idle: return "idle";
        case Status::Kind::canceled: return "canceled";
        case Status::Kind::rejected: return "rejected";
        case Status::Kind::connected: return "connected";
    }
    return "unknown";
}

}  // namespace

CoBrowseDemo::CoBrowseDemo(DemoOptions options)
    : options_(std::move(options)), overlay_(std::make_shared<AcceptingOverlay>(narrate)) {}

int CoBrowseDemo::run() {
    backend_.start();
    narrate(fmt::format("local services up: backend at {} and {}, customer hub at {}", backend_.accessBasePath(),
                        backend_.acceptorBasePath(), hub_.url("/")));
    if (options_.sample) options_.sample("host");
    makeCore();
    // After a long stream the hub has forgotten the frames (see keepStreaming).
    bool longStream = options_.streamFor.count() > 0;
    bool completed = connectCustomer() && inviteAndAccept() && startSession() && streamFrames() &&
                     (longStream ? keepStreaming() : showWhatTheAgentReceived()) && endSession();
    if (completed && options_.sample) options_.sample("ended");
    bool stopped = stopCore(completed);
    if (completed && stopped) narrate("done: the co-browse ran from invitation to end");
    return completed && stopped ? 0 : 1;
}

void CoBrowseDemo::makeCore() {
    platform::Bundle::main().setInfoDictionary(platform::InfoDictionary{{"QuorvaneSDKOrganisationId", organisationId}});
    QuorvaneSDK::QuorvaneConfig config{"user-42", "Sam", "sam@example.org", std::nullopt, std::nullopt, deviceId};

    QuorvaneSDK::QuorvaneCore::Components components;
    components.overlay = overlay_;
    components.realtimeBasePath = "ws://127.0.0.1:" + std::to_string(hub_.port()) + "/acceptor";
    core_ = QuorvaneSDK::QuorvaneCore::make(config, components);
    // The core points both clients at its backend; these stand in for it.
    QuorvaneAPIAccess::QuorvaneAPIAccessAPI::setBasePath(backend_.accessBasePath());
    QuorvaneAPIAcceptor::QuorvaneAPIAcceptorAPI::setBasePath(backend_.acceptorBasePath());

    core_->setDelegate(hostDelegate_);
    core_->setOnError([failed = registrationFailed_](QuorvaneSDK::QuorvaneError) { *failed = true; });
    // The core publishes every setting of the status; the story tells only the changes.
    statusObservation_ = core_->observeCoBrowseStatus([told = std::string("idle")](const Status& status) mutable {
        if (describe(status) == told) return;
        told = describe(status);
        narrate("host: coBrowseStatus is now " + told);
    });
    narrate(fmt::format("host: QuorvaneCore made for user {} of organisation {}", config.userId(), organisationId));
}

bool CoBrowseDemo::connectCustomer() {
    narrate("host: start()");
    core_->start();
    auto joined = [&] { return !QuorvaneSDKTests::invocations(hub_, "activity").empty(); };
    if (!waitFor("the customer to register and join the hub", joined)) return false;
    auto negotiations = hub_.negotiateRequests();
    bool bearer = !negotiations.empty() && negotiations.back().authorization.starts_with("Bearer ");
    narrate(fmt::format("agent side: customer registered ({} registration, {} configuration read) and on the hub{}",
                        backend_.requestsTo(Backend::registerPath).size(),
                        backend_.requestsTo(Backend::configPath(organisationId)).size(),
                        bearer ? " with its bearer token" : ""));
    return true;
}

bool CoBrowseDemo::inviteAndAccept() {
    narrate(fmt::format("agent: {} invites the customer to co-browse {}", agentName, coBrowseId));
    pushState({{"sourceEvent", "CoBrowseInvitation"},
               {"eventsEnabled", true},
               {"coBrowseInvitation", {{"coBrowseId", coBrowseId}, {"agentName", agentName}, {"agentId", "agent-7"}}}});
    if (!waitFor("the accept request at the backend",
                 [&] { return !backend_.requestsTo(Backend::acceptPath).empty(); })) {
        return false;
    }
    auto body = json::parse(backend_.requestsTo(Backend::acceptPath).front().body, nullptr, false);
    narrate("backend: accept-co-browse " + body.dump());
    return true;
}

bool CoBrowseDemo::startSession() {
    narrate("agent: the co-browse is ongoing");
    pushState({{"sourceEvent", "CoBrowseInvitationAccepted"},
               {"eventsEnabled", true},
               {"ongoingCoBrowseId", coBrowseId},
               {"coBrowseMirror",
                {{"coBrowseId", coBrowseId},
                 {"agentName", agentName},
                 {"agentId", "agent-7"},
                 {"webRTCURL", std::string("https://call.example.org/") + coBrowseId}}}});
    return waitFor("the session to start and capture", [&] {
        return core_->coBrowseStatus().kind == Status::Kind::connected && captureIsRunning();
    });
}

bool CoBrowseDemo::streamFrames() {
    narrate(fmt::format("host: the SDK captures the app's {}x{} point window every {:g} s while the session runs",
                        HostApp::windowSize.width, HostApp::windowSize.height,
                        QuorvaneSDK::ScreenshotScheduler::Config{}.screenshotRateInterval));
    return waitFor("a full frame and two incremental frames at the agent", [&] {
        return eventsOfType("RRWebFullSnapshot") >= 1 && eventsOfType("RRWebOther") >= 2;
    });
}

// The hub keeps what it receives; it forgets it every second here, so that only the SDK's own
// memory grows with the length of the stream.
bool CoBrowseDemo::keepStreaming() {
    narrate(fmt::format("host: the session streams for {} s", options_.streamFor.count()));
    auto start = std::chrono::steady_clock::now();
    for (int second = 1; second <= options_.streamFor.count(); ++second) {
        while (std::chrono::steady_clock::now() < start + std::chrono::seconds(second)) {
            platform::RunLoop::main().runUntilIdle();
            platform::RunLoop::main().runFor(std::chrono::milliseconds(10));
        }
        hub_.resetReceived();
        if (options_.sample) options_.sample("streaming");
    }
    return true;
}

bool CoBrowseDemo::showWhatTheAgentReceived() {
    auto events = agentEvents(hub_);
    narrate(fmt::format("agent: received {} session-replay events", events.size()));
    const AgentEvent* lastFrame = nullptr;
    for (const auto& event : events) {
        narrate("agent:   " + event.describe());
        if (event.jpeg.empty()) continue;
        if (event.jpegWidth <= 0) return fail("the agent received a frame that is not a readable JPEG");
        lastFrame = &event;
    }
    if (!lastFrame) return fail("the agent received no frame");
    if (!checkRedaction(*lastFrame)) return false;
    if (!options_.lastFramePath) return true;
    std::ofstream file(*options_.lastFramePath, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(lastFrame->jpeg.data()),
               static_cast<std::streamsize>(lastFrame->jpeg.size()));
    file.close();
    if (!file) return fail("could not write " + options_.lastFramePath->string());
    narrate("agent: last frame written to " + options_.lastFramePath->string());
    writeReplayPage(options_.lastFramePath->parent_path() / "session-replay.html");
    return true;
}

// What the agent received, replayed by rrweb's player in a page that opens from disk. The demo
// goes on without it when the player is not installed.
void CoBrowseDemo::writeReplayPage(const std::filesystem::path& page) {
    json customerEvents = json::array();
    for (const auto& message : QuorvaneSDKTests::invocations(hub_, "event")) {
        customerEvents.push_back(message["arguments"].at(0));
    }
    auto written = ReplayPage::write(page, customerEvents, QUORVANE_REPLAY_PLAYER_DIR);
    if (written) {
        narrate("agent: the session's replay, as the agent's player shows it, written to " + page.string());
    } else {
        narrate("agent: no replay page (" + written.error() + "; scripts/setup.sh installs the player)");
    }
}

// The card-number field must reach the agent painted over in black.
bool CoBrowseDemo::checkRedaction(const AgentEvent& frame) {
    double scale = frame.jpegWidth / HostApp::windowSize.width;
    const auto& field = HostApp::cardNumberFrame;
    auto x = static_cast<int>((field.minX() + field.width() / 2) * scale);
    auto y = static_cast<int>((field.minY() + field.height() / 2) * scale);
    auto pixel = frame.pixelAt(x, y);
    if (!pixel) return fail("the agent's last frame does not decode");
    // JPEG compression leaves a black area a few levels above zero.
    constexpr std::uint8_t nearBlack = 24;
    if ((*pixel)[0] > nearBlack || (*pixel)[1] > nearBlack || (*pixel)[2] > nearBlack) {
        return fail(fmt::format("the card-number field is not redacted in the agent's last frame (colour {},{},{})",
                                (*pixel)[0], (*pixel)[1], (*pixel)[2]));
    }
    narrate("agent: the card-number field is painted over in black in the last frame");
    return true;
}

bool CoBrowseDemo::endSession() {
    narrate("agent: ends the co-browse");
    pushState({{"sourceEvent", "CoBrowseEnded"}, {"eventsEnabled", true}});
    if (!waitFor("the session to end and capture to stop", [&] {
            return core_->coBrowseStatus().kind == Status::Kind::idle && !captureIsRunning();
        })) {
        return false;
    }
    // The service drops the connection with the session; the customer comes straight back. The
    // hub counts a connection as soon as it accepts one, so the customer's greeting on the new
    // connection (the hub keeps the latest connection's messages) shows that the SDK holds it.
    auto rejoined = [&] {
        return hub_.connectionCount() >= 2 && !QuorvaneSDKTests::invocations(hub_, "activity").empty();
    };
    if (!waitFor("the customer to rejoin the hub", rejoined)) return false;
    narrate("agent side: the customer is back on the hub, ready for the next invitation");
    return true;
}

bool CoBrowseDemo::stopCore(bool sessionCompleted) {
    narrate("host: stop()");
    core_->stop();
    // After a failed step there is no telling what state the connection is in; the program
    // leaves without waiting.
    if (!sessionCompleted) return false;
    bool stopped = waitFor("the customer to leave the hub and capture to stop",
                           [&] { return hub_.clientClosed() && !captureIsRunning(); });
    core_->workQueue()->waitUntilIdle();
    platform::RunLoop::main().runUntilIdle();
    return stopped;
}

bool CoBrowseDemo::waitFor(std::string_view what, const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + options_.stepLimit;
    while (true) {
        platform::RunLoop::main().runUntilIdle();
        if (done()) return true;
        if (*registrationFailed_) {
            return fail(fmt::format("the SDK could not register the customer (waiting for {})", what));
        }
        if (std::chrono::steady_clock::now() > deadline) {
            auto seconds = options_.stepLimit.count() / 1000.0;
            return fail(fmt::format("timed out after {:g} s waiting for {}", seconds, what));
        }
        platform::RunLoop::main().runFor(std::chrono::milliseconds(10));
    }
}

bool CoBrowseDemo::fail(std::string_view message) const {
    fmt::print(stderr, "quorvane_demo: {}\n", message);
    std::fflush(stderr);
    return false;
}

void CoBrowseDemo::pushState(const json& state) { hub_.sendInvocation("stateUpdated", json::array({state})); }

std::size_t CoBrowseDemo::eventsOfType(std::string_view type) const {
    std::size_t count = 0;
    for (const auto& message : QuorvaneSDKTests::invocations(hub_, "event")) {
        count += message["arguments"].at(0).value("type", "") == type;
    }
    return count;
}

// The core's own scheduler answers from its queue, which never waits for the main thread, so
// asking from the main thread only waits briefly.
bool CoBrowseDemo::captureIsRunning() {
    auto scheduler = std::dynamic_pointer_cast<QuorvaneSDK::ScreenshotScheduler>(core_->screenshotScheduler());
    return scheduler && scheduler->isRunning();
}

}  // namespace QuorvaneDemo
