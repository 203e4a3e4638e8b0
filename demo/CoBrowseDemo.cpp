/*
 * Plays one scripted co-browse against a loopback backend and hub: run configures the backend,
 * makes the core, then chains the steps with && so the first failing step ends the story. Every
 * step waits through waitFor, which pumps the main run loop until a condition holds, the step
 * limit passes or registration fails, and fail prints why on standard error. The hub's recorded
 * invocations, the backend's recorded requests and the overlay's views are the shared state each
 * step reads. drawAsTheAgent must run before showWhatTheAgentReceived, which needs the user's view
 * and frame count it keeps.
 */
#include "demo/CoBrowseDemo.h"

#include <fstream>

#include <fmt/format.h>

#include "QuorvaneAPIAcceptor/QuorvaneAPIAcceptorAPI.h"
#include "QuorvaneAPIAccess/QuorvaneAPIAccessAPI.h"
#include "QuorvaneSDK/Capture/ScreenshotScheduler.h"
#include "QuorvaneSDK/UI/AgentDrawingView.h"
#include "QuorvaneSDK/UI/CoBrowseControlView.h"
#include "QuorvaneSDK/UI/IncomingCoBrowseDialog.h"
#include "QuorvaneSDK/UI/PulseView.h"
#include "demo/AgentView.h"
#include "demo/Narration.h"
#include "demo/ReplayPage.h"
#include "loopback/ReceivedEvent.h"
#include "loopback/UserScreen.h"
#include "platform/call/CaptureDevice.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Bundle.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace QuorvaneDemo {
namespace {

using Backend = test_support::QuorvaneBackend;
using test_support::UserScreen;
using Status = QuorvaneSDK::QuorvaneCore::CoBrowseStatus;
using nlohmann::json;

// The organisation id picks the scripted config path and the bundle entry; the co-browse id ties
// the invitation, the mirror and the call address to one session.
constexpr const char* organisationId = "org-demo";
constexpr const char* deviceId = "6B1F3C2A-8D4E-4F60-9A7B-C5D3E2F1A0B9";
constexpr const char* coBrowseId = "cb-demo-1";
constexpr const char* agentName = "Alex";

// Gives the text the status observer compares, so two statuses differ only when this text does;
// "unknown" covers a kind outside the listed ones.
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

// callClients_ is declared before overlay_, so the factory already exists when the overlay is
// built with it and every call the panel opens comes from it.
CoBrowseDemo::CoBrowseDemo(DemoOptions options)
    : options_(std::move(options)),
      overlay_(std::make_shared<QuorvaneSDK::OverlayViewController>(callClients_.factory())) {}

int CoBrowseDemo::run() {
    // The organisation offers the call with video, so the panel shows the camera's button too.
    auto config = Backend::configReply();
    // Scripted before start, so the very first configuration read already gets video enabled.
    config["coBrowse"]["enableVideo"] = true;
    backend_.script(Backend::configPath(organisationId), {200, config});
    backend_.start();
    narrate(fmt::format("local services up: backend at {} and {}, customer hub at {}", backend_.accessBasePath(),
                        backend_.acceptorBasePath(), hub_.url("/")));
    // Sampled before the core exists, so later samples measure what the SDK adds.
    if (options_.sample) options_.sample("host");
    makeCore();
    // After a long stream the hub has forgotten the frames (see keepStreaming).
    bool longStream = options_.streamFor.count() > 0;
    // Order matters: each step relies on the state the one before left, and && skips every step
    // after the first that returns false.
    bool completed = connectCustomer() && inviteAndAccept() && startSession() && joinCall() && streamFrames() &&
                     drawAsTheAgent() && (longStream ? keepStreaming() : showWhatTheAgentReceived()) && hangUp();
    if (completed && options_.sample) options_.sample("ended");
    // stopCore runs even after a failed step, so the core is always asked to stop.
    bool stopped = stopCore(completed);
    if (completed && stopped) narrate("done: the co-browse ran from invitation to end");
    return completed && stopped ? 0 : 1;
}

void CoBrowseDemo::makeCore() {
    // Set on the main bundle before QuorvaneCore::make is called.
    QuorvanePlatform::Bundle::main().setInfoDictionary(
        QuorvanePlatform::InfoDictionary{{"QuorvaneSDKOrganisationId", organisationId}});
    QuorvaneSDK::QuorvaneConfig config{"user-42", "Sam", "sam@example.org", std::nullopt, std::nullopt, deviceId};

    QuorvaneSDK::QuorvaneCore::Components components;
    components.overlay = overlay_;
    // The realtime connection goes to the local hub's port under /acceptor.
    components.realtimeBasePath = "ws://127.0.0.1:" + std::to_string(hub_.port()) + "/acceptor";
    core_ = QuorvaneSDK::QuorvaneCore::make(config, components);
    // The core points both clients at its backend; these stand in for it.
    QuorvaneAPIAccess::QuorvaneAPIAccessAPI::setBasePath(backend_.accessBasePath());
    QuorvaneAPIAcceptor::QuorvaneAPIAcceptorAPI::setBasePath(backend_.acceptorBasePath());

    core_->setDelegate(hostDelegate_);
    // The lambda holds its own copy of the shared flag, so setting it stays valid however long the
    // SDK keeps the callback; waitFor checks it on every pass.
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
    // The customer counts as joined once the hub has received any "activity" invocation.
    auto joined = [&] { return !testsupport::invocations(hub_, "activity").empty(); };
    if (!waitFor("the customer to register and join the hub", joined)) return false;
    auto negotiations = hub_.negotiateRequests();
    // Only the latest negotiate request's authorization is checked.
    bool bearer = !negotiations.empty() && negotiations.back().authorization.starts_with("Bearer ");
    narrate(fmt::format("agent side: customer registered ({} registration, {} configuration read) and on the hub{}",
                        backend_.requestsTo(Backend::registerPath).size(),
                        backend_.requestsTo(Backend::configPath(organisationId)).size(),
                        bearer ? " with its bearer token" : ""));
    return true;
}

bool CoBrowseDemo::inviteAndAccept() {
    narrate(fmt::format("agent: {} invites the customer to co-browse {}", agentName, coBrowseId));
    // The invitation reaches the customer as a "stateUpdated" invocation, which should bring up
    // the invitation dialog waited for next.
    pushState({{"sourceEvent", "CoBrowseInvitation"},
               {"eventsEnabled", true},
               {"coBrowseInvitation", {{"coBrowseId", coBrowseId}, {"agentName", agentName}, {"agentId", "agent-7"}}}});
    std::shared_ptr<QuorvaneSDK::IncomingCoBrowseDialog> dialog;
    // The assignment inside the condition keeps the found dialog for the narration and the tap
    // after the wait.
    if (!waitFor("the invitation dialog on the screen",
                 [&] { return (dialog = UserScreen::find<QuorvaneSDK::IncomingCoBrowseDialog>()) != nullptr; })) {
        return false;
    }
    auto link = dialog->privacyLink();
    narrate(fmt::format("user: sees the invitation over a blur: \"{}\", \"{}\"{}", dialog->titleView()->text(),
                        dialog->noticeView()->text(),
                        link ? " and a \"" + link->currentTitle().value_or("") + "\" link" : " and no privacy link"));
    if (!tap(*dialog->acceptButton(), "Accept")) return false;
    if (!waitFor("the accept request at the backend",
                 [&] { return !backend_.requestsTo(Backend::acceptPath).empty(); })) {
        return false;
    }
    // Parsing without exceptions: a body that is not JSON becomes a discarded value and is dumped
    // instead of throwing.
    auto body = json::parse(backend_.requestsTo(Backend::acceptPath).front().body, nullptr, false);
    narrate("backend: accept-co-browse " + body.dump());
    if (!waitFor("the dialog to go", [&] { return !UserScreen::find<QuorvaneSDK::IncomingCoBrowseDialog>(); })) {
        return false;
    }
    narrate("user: the dialog and the blur are gone");
    return true;
}

bool CoBrowseDemo::startSession() {
    // The user lets the call use the microphone and the camera when it asks.
    for (auto type : {QuorvanePlatform::MediaType::audio, QuorvanePlatform::MediaType::video}) {
        QuorvanePlatform::CaptureDevice::setRequestAnswer(type, true);
    }
    narrate("agent: the co-browse is ongoing");
    pushState({{"sourceEvent", "CoBrowseInvitationAccepted"},
               {"eventsEnabled", true},
               {"ongoingCoBrowseId", coBrowseId},
               {"coBrowseMirror",
                {{"coBrowseId", coBrowseId},
                 {"agentName", agentName},
                 {"agentId", "agent-7"},
                 {"webRTCURL", std::string("https://call.example.org/") + coBrowseId}}}});
    // Kept from the last pass of the condition, so it is the panel that met all four checks.
    std::shared_ptr<QuorvaneSDK::CoBrowseControlView> panel;
    if (!waitFor("the session to start, capture and show its panel", [&] {
            panel = overlay_->controlView();
            // All four must hold on the same pass: connected status, running capture, a panel, and
            // that panel placed in a window.
            return core_->coBrowseStatus().kind == Status::Kind::connected && captureIsRunning() && panel &&
                   panel->window();
        })) {
        return false;
    }
    auto frame = panel->frame();
    narrate(fmt::format(
        "user: the control panel \"{}\" rises to ({:g}, {:g}), {:g}x{:g} points, in the SDK's window above the app",
        panel->titleLabel()->text(), frame.minX(), frame.minY(), frame.width(), frame.height()));
    return true;
}

// The panel joins the call when it has appeared; the agent then joins it with the camera on.
bool CoBrowseDemo::joinCall() {
    std::shared_ptr<QuorvanePlatform::InProcessCallClient> call;
    // lastClient is the newest client the factory made, so this is the call the panel opened.
    if (!waitFor("the panel to join the call", [&] {
            call = callClients_.lastClient();
            return call && call->callState() == QuorvanePlatform::InProcessCallClient::CallState::joined;
        })) {
        return false;
    }
    auto inputs = call->inputs();
    narrate(fmt::format("call: the panel joined the call (microphone {}, camera {})",
                        inputs.microphone.isEnabled ? "on" : "off", inputs.camera.isEnabled ? "on" : "off"));
    if (!waitFor("the user's participant at the backend",
                 [&] { return !backend_.requestsTo(Backend::updateParticipantPath).empty(); })) {
        return false;
    }
    auto participant = json::parse(backend_.requestsTo(Backend::updateParticipantPath).front().body, nullptr, false);
    narrate("backend: update-participant " + participant.dump());

    // The remote participant and its camera track are added on the in-process call, standing for
    // the agent joining.
    auto agent = call->addRemoteParticipant();
    call->setRemoteCameraTrack(agent, QuorvanePlatform::VideoTrack{"agent-camera"});
    narrate("agent: joins the call with the camera on");
    auto panel = overlay_->controlView();
    // The panel can vanish between steps; without this check the strip below would be read from a
    // null pointer.
    if (!panel) return fail("the control panel went before the agent joined the call");
    auto strip = panel->callHUDView();
    if (!waitFor("the agent's video in the call strip", [&] {
            auto state = strip->currentState();
            // Either state counts, since whether the user's own video also shows depends on the
            // user's camera.
            return state == QuorvaneSDK::CallHUD::CallControlState::agentVideoOnly ||
                   state == QuorvaneSDK::CallHUD::CallControlState::bothVideos;
        })) {
        return false;
    }
    narrate("user: the agent's video shows in the panel's call strip");
    return true;
}

bool CoBrowseDemo::streamFrames() {
    // The interval reported is that of a default Config, not one read from the running core.
    narrate(fmt::format("host: the SDK captures the app's {}x{} point window every {:g} s while the session runs",
                        HostApp::windowSize.width, HostApp::windowSize.height,
                        QuorvaneSDK::ScreenshotScheduler::Config{}.screenshotRateInterval));
    // Passes once the hub holds at least one full snapshot and two incremental frames.
    return waitFor("a full frame and two incremental frames at the agent",
                   [&] { return eventsOfType("RRWebFullSnapshot") >= 1 && eventsOfType("RRWebOther") >= 2; });
}

// The agent's cursor, a click and a highlight stroke, as the agent's dashboard sends them. What
// the user then sees is kept, with the number of frames the agent had by then, so that the frame
// written beside it is one captured after the drawing appeared.
bool CoBrowseDemo::drawAsTheAgent() {
    narrate("agent: moves the cursor to (120, 300), clicks at (200, 420) and draws a highlight stroke");
    hub_.sendInvocation("cursor", json::array({{{"i", "agent-7"}, {"x", 120}, {"y", 300}}}));
    hub_.sendInvocation("click", json::array({{{"x", 200}, {"y", 420}}}));
    // Four points under one stroke id, which is why the wait below looks for exactly 4 points in
    // the first highlight.
    for (auto [x, y] : {std::pair{60, 520}, {160, 500}, {260, 540}, {330, 510}}) {
        hub_.sendInvocation("highlight", json::array({{{"i", "stroke-1"}, {"x", x}, {"y", y}}}));
    }
    std::shared_ptr<QuorvaneSDK::AgentDrawingView> drawing;
    // The click's pulse lasts half a second, so it counts once seen.
    bool pulseSeen = false;
    if (!waitFor("the agent's cursor, click and highlight on the user's screen", [&] {
            drawing = overlay_->agentDrawingView();
            pulseSeen = pulseSeen || UserScreen::find<QuorvaneSDK::PulseView>();
            // Only the first highlight is checked for its 4 points.
            return drawing && drawing->cursorView() && drawing->cursorTextView() && pulseSeen &&
                   !drawing->currentHighlights().empty() &&
                   drawing->currentHighlights().begin()->second->points().size() == 4;
        })) {
        return false;
    }
    auto cursor = drawing->cursorView()->frame();
    narrate(fmt::format(
        "user: sees the agent's cursor at ({:g}, {:g}) named \"{}\", the click's pulse and the highlight stroke",
        cursor.minX(), cursor.minY(), drawing->cursorTextView()->text()));
    // Drawn only to be written: a memory report leaves it out.
    if (!options_.lastFramePath) return true;
    // Drawn at the screen's scale, so it matches what the user's display shows.
    userView_ = UserScreen::image(HostApp::windowSize, QuorvanePlatform::Application::shared().screenScale());
    // Later compared with framesReceived so the written frame is one captured after this moment.
    framesBeforeUserView_ = framesReceived();
    // True when the image was drawn; fail prints and returns false otherwise.
    return userView_ || fail("the user's view could not be drawn");
}

// The hub keeps what it receives; it forgets it every second here, so that only the SDK's own
// memory grows with the length of the stream. It also pings, as a real hub does to keep a quiet
// connection open: the customer closes one that stays silent for 30 s.
bool CoBrowseDemo::keepStreaming() {
    narrate(fmt::format("host: the session streams for {} s", options_.streamFor.count()));
    auto start = std::chrono::steady_clock::now();
    // Each boundary is measured from start, so time spent inside an iteration does not push later
    // seconds back; a streamFor of 60 gives 60 resets, pings and samples.
    for (int second = 1; second <= options_.streamFor.count(); ++second) {
        while (std::chrono::steady_clock::now() < start + std::chrono::seconds(second)) {
            QuorvanePlatform::RunLoop::main().runUntilIdle();
            // Running the loop in 10 ms slices keeps the main queue serviced while waiting for the
            // next second.
            QuorvanePlatform::RunLoop::main().runFor(std::chrono::milliseconds(10));
        }
        hub_.resetReceived();
        hub_.sendPing();
        if (options_.sample) options_.sample("streaming");
    }
    return true;
}

bool CoBrowseDemo::showWhatTheAgentReceived() {
    // When no frame path is set, framesBeforeUserView_ stays 0, so any frame already received
    // passes at once.
    if (!waitFor("a frame captured while the agent's drawing showed",
                 [&] { return framesReceived() > framesBeforeUserView_; })) {
        return false;
    }
    auto events = agentEvents(hub_);
    narrate(fmt::format("agent: received {} session-replay events", events.size()));
    // Points into events, which lives until the end of this method.
    const AgentEvent* lastFrame = nullptr;
    for (const auto& event : events) {
        narrate("agent:   " + event.describe());
        if (event.jpeg.empty()) continue;
        // Any frame that failed to decode fails the step, not just the last one.
        if (event.jpegWidth <= 0) return fail("the agent received a frame that is not a readable JPEG");
        lastFrame = &event;
    }
    if (!lastFrame) return fail("the agent received no frame");
    if (!checkRedaction(*lastFrame)) return false;
    // Told only when the overlay reports a HUD frame.
    if (auto hud = overlay_->hudFrame()) {
        narrate(
            fmt::format("agent: the panel's place, ({:g}, {:g}) {:g}x{:g}, reaches the agent as a shaded box; "
                        "the SDK's window itself is left out of every frame",
                        hud->minX(), hud->minY(), hud->width(), hud->height()));
    }
    if (!options_.lastFramePath) return true;
    std::ofstream file(*options_.lastFramePath, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(lastFrame->jpeg.data()),
               static_cast<std::streamsize>(lastFrame->jpeg.size()));
    file.close();
    // Checked after close, so a failed open, write or close all report here.
    if (!file) return fail("could not write " + options_.lastFramePath->string());
    narrate("agent: last frame written to " + options_.lastFramePath->string());
    // userView_ was drawn in drawAsTheAgent under the same lastFramePath condition, so it is set
    // here.
    if (!writeUserView(options_.lastFramePath->parent_path() / "user-view.png")) return false;
    // Its result does not affect the step; writeReplayPage only narrates a missing player.
    writeReplayPage(options_.lastFramePath->parent_path() / "session-replay.html");
    return true;
}

// The host's window with the SDK's window on top, as the user saw them while the agent drew.
bool CoBrowseDemo::writeUserView(const std::filesystem::path& path) {
    auto written = UserScreen::writePNG(*userView_, path);
    if (!written) return fail("the user's view: " + written.error());
    narrate("user: what the user saw (the app with the SDK's panel and the agent's drawing on top) written to " +
            path.string());
    return true;
}

// What the agent received, replayed by rrweb's player in a page that opens from disk. The demo
// goes on without it when the player is not installed.
void CoBrowseDemo::writeReplayPage(const std::filesystem::path& page) {
    json customerEvents = json::array();
    // Each event message's first argument is the event as the customer sent it, passed to the page
    // unchanged.
    for (const auto& message : testsupport::invocations(hub_, "event")) {
        customerEvents.push_back(message["arguments"].at(0));
    }
    // The player directory comes from the QUORVANE_REPLAY_PLAYER_DIR macro.
    auto written = ReplayPage::write(page, customerEvents, QUORVANE_REPLAY_PLAYER_DIR);
    if (written) {
        narrate("agent: the session's replay, as the agent's player shows it, written to " + page.string());
    } else {
        narrate("agent: no replay page (" + written.error() + "; scripts/setup.sh installs the player)");
    }
}

// The card-number field must reach the agent painted over in black.
bool CoBrowseDemo::checkRedaction(const AgentEvent& frame) {
    // Frame pixels per point: a 1170-pixel frame of a 390-point window gives 3, so a field centred
    // at (100, 200) points is sampled at pixel (300, 600).
    double scale = frame.jpegWidth / HostApp::windowSize.width;
    const auto& field = HostApp::cardNumberFrame;
    auto x = static_cast<int>((field.minX() + field.width() / 2) * scale);
    auto y = static_cast<int>((field.minY() + field.height() / 2) * scale);
    auto pixel = frame.pixelAt(x, y);
    if (!pixel) return fail("the agent's last frame does not decode");
    // JPEG compression leaves a black area a few levels above zero.
    constexpr std::uint8_t nearBlack = 24;
    // Fails if any channel is above 24, so only colours near black pass.
    if ((*pixel)[0] > nearBlack || (*pixel)[1] > nearBlack || (*pixel)[2] > nearBlack) {
        return fail(fmt::format("the card-number field is not redacted in the agent's last frame (colour {},{},{})",
                                (*pixel)[0], (*pixel)[1], (*pixel)[2]));
    }
    narrate("agent: the card-number field is painted over in black in the last frame");
    return true;
}

// The user ends the session from the panel: hang-up, then "Disconnect" in the confirmation.
bool CoBrowseDemo::hangUp() {
    auto panel = overlay_->controlView();
    if (!panel) return fail("the control panel is gone before the hang-up");
    if (!tap(*panel->closeButton(), "the panel's hang-up button")) return false;
    std::shared_ptr<QuorvanePlatform::Button> disconnect;
    if (!waitFor("the end-of-session confirmation", [&] {
            // Matched by the button's normal-state title, since the confirmation is found on
            // screen, not through the panel.
            disconnect = UserScreen::find<QuorvanePlatform::Button>([](const QuorvanePlatform::Button& button) {
                return button.title(QuorvanePlatform::ControlState::normal) == "Disconnect";
            });
            return disconnect != nullptr;
        })) {
        return false;
    }
    auto message = UserScreen::find<QuorvanePlatform::Label>(
        [](const QuorvanePlatform::Label& label) { return label.text().starts_with("Are you sure"); });
    // A missing question is narrated as empty quotes, not treated as a failure.
    narrate(fmt::format("user: is asked \"{}\"", message ? message->text() : ""));
    if (!tap(*disconnect, "\"Disconnect\"")) return false;

    // The same client the panel joined in joinCall, the newest the factory made.
    auto call = callClients_.lastClient();
    if (!waitFor("the call to be left", [&] { return call->leaveCount() >= 1; })) return false;
    narrate("call: the panel left the call");
    if (!waitFor("the end request at the backend", [&] { return !backend_.requestsTo(Backend::endPath).empty(); })) {
        return false;
    }
    narrate("backend: end-co-browse");
    if (!waitFor("the session to end, capture to stop and the panel to go", [&] {
            // The session counts as ended only when the status is idle, capture has stopped and
            // the panel is gone both from the overlay and from the screen.
            return core_->coBrowseStatus().kind == Status::Kind::idle && !captureIsRunning() &&
                   !overlay_->controlView() && !UserScreen::find<QuorvaneSDK::CoBrowseControlView>();
        })) {
        return false;
    }
    narrate("user: the panel faded out; the app is as it was before the session");
    return true;
}

bool CoBrowseDemo::stopCore(bool sessionCompleted) {
    narrate("host: stop()");
    core_->stop();
    // After a failed step there is no telling what state the connection is in; the program
    // leaves without waiting.
    if (!sessionCompleted) return false;
    // Waits only after a completed session; the customer leaving shows as the hub's client being
    // closed.
    bool stopped = waitFor("the customer to leave the hub and capture to stop",
                           [&] { return hub_.clientClosed() && !captureIsRunning(); });
    // Drains the core's work queue and then the main loop, so tasks queued during the stop finish
    // before the demo returns.
    core_->workQueue()->waitUntilIdle();
    QuorvanePlatform::RunLoop::main().runUntilIdle();
    return stopped;
}

bool CoBrowseDemo::waitFor(std::string_view what, const std::function<bool()>& done) {
    // Each call gets its own deadline, so the step limit applies per step, not to the whole run.
    auto deadline = std::chrono::steady_clock::now() + options_.stepLimit;
    while (true) {
        // The loop runs before the first check, so done sees the results of work already queued; a
        // done condition wins over a registration failure seen in the same pass.
        QuorvanePlatform::RunLoop::main().runUntilIdle();
        if (done()) return true;
        if (*registrationFailed_) {
            return fail(fmt::format("the SDK could not register the customer (waiting for {})", what));
        }
        if (std::chrono::steady_clock::now() > deadline) {
            // stepLimit is in milliseconds: 10000 is told as "10 s".
            auto seconds = options_.stepLimit.count() / 1000.0;
            return fail(fmt::format("timed out after {:g} s waiting for {}", seconds, what));
        }
        QuorvanePlatform::RunLoop::main().runFor(std::chrono::milliseconds(10));
    }
}

bool CoBrowseDemo::fail(std::string_view message) const {
    // Flushed at once, so the reason appears even if the program ends right after.
    fmt::print(stderr, "quorvane_demo: {}\n", message);
    std::fflush(stderr);
    return false;
}

bool CoBrowseDemo::tap(const QuorvanePlatform::View& view, std::string_view what) {
    // A view that is on no screen is reported before any tap is attempted.
    auto at = UserScreen::centreOnScreen(view);
    if (!at) return fail(fmt::format("{} is on no screen", what));
    narrate(fmt::format("user: taps {} at ({:g}, {:g})", what, at->x, at->y));
    // UserScreen::tap returns false when the touch at that point lands in another window.
    if (!UserScreen::tap(view)) return fail(fmt::format("the tap on {} reached another window", what));
    return true;
}

// The state goes as the single argument of a "stateUpdated" invocation.
void CoBrowseDemo::pushState(const json& state) { hub_.sendInvocation("stateUpdated", json::array({state})); }

std::size_t CoBrowseDemo::eventsOfType(std::string_view type) const {
    std::size_t count = 0;
    for (const auto& message : testsupport::invocations(hub_, "event")) {
        // A match adds 1 and a miss 0; a message without a type compares as empty.
        count += message["arguments"].at(0).value("type", "") == type;
    }
    return count;
}

std::size_t CoBrowseDemo::framesReceived() const {
    // Counts full and incremental frames alike.
    return eventsOfType("RRWebFullSnapshot") + eventsOfType("RRWebOther");
}

// The core's own scheduler answers from its queue, which never waits for the main thread, so
// asking from the main thread only waits briefly.
bool CoBrowseDemo::captureIsRunning() {
    // Any scheduler that is not a ScreenshotScheduler, or none, counts as not running.
    auto scheduler = std::dynamic_pointer_cast<QuorvaneSDK::ScreenshotScheduler>(core_->screenshotScheduler());
    return scheduler && scheduler->isRunning();
}

}  // namespace QuorvaneDemo
