// What the hub sends to the agent's drawing and the invitation: each line of the input is a hub
// target and its argument ("highlight {"i":"h","x":1,"y":2}"), decoded as the realtime session
// decodes it and handed on as the session hands it on, to the co-browsing manager on the core's
// work queue, through the core to a real drawing layer and invitation dialog on the main run
// loop, headless and on a manual clock ("tick" moves it one second). The marks, the strokes and
// the texts shown stay within their bounds, and the layer draws.

#include <spdlog/sinks/null_sink.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "QuorvaneAPIAcceptor/Models/CoBrowseClickEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseCursorEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseHighlightClearEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseHighlightEndEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseHighlightEvent.h"
#include "QuorvaneAPIAcceptor/Models/CustomerTabModel.h"
#include "QuorvaneSDK/Managers/CoBrowsing.h"
#include "QuorvaneSDK/QuorvaneCore.h"
#include "QuorvaneSDK/UI/AgentDrawingView.h"
#include "QuorvaneSDK/UI/IncomingCoBrowseDialog.h"
#include "QuorvaneSDK/UI/Overlay.h"
#include "QuorvaneSDK/UI/ShownText.h"
#include "fuzz/FuzzCheck.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/BoundedJSON.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "runtime/HubCoding.h"

namespace {

using namespace QuorvaneSDK;
using QuorvanePlatform::Rect;

constexpr Rect screen{{0, 0}, {390, 844}};

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

void checkTextBlock(const IncomingCoBrowseDialog::TextBlock& block) {
    double width = block.frame().width();
    auto lines = block.lines(width);
    FUZZ_CHECK(block.frame().height() == static_cast<double>(lines.size()) * block.font().lineHeight(), block.text());
    for (const auto& line : lines) {
        // Only a word's first character may be wider than the line: it is never cut off.
        FUZZ_CHECK(block.font().width(line) <= width + 1e-6 || block.font().fittingPrefixLength(line, width) == 0,
                   line);
    }
}

// The overlay with the SDK's drawing layer; an invitation's dialog is laid out, checked and drawn
// once, then put away.
class HeadlessOverlay final : public Overlay {
public:
    std::shared_ptr<AgentDrawingView> drawing = std::make_shared<AgentDrawingView>(screen);

    void setupOverlayWindow() override {}
    void closeOverlayWindow() override {}
    void setCallbacks(Callbacks) override {}
    void setCoBrowseControlState(const CoBrowseControlState&) override {}
    bool isPresenting() const override { return false; }
    void present(IncomingCoBrowseInfo info) override {
        auto dialog = IncomingCoBrowseDialog::make(std::move(info));
        dialog->setFrame(screen);
        dialog->layoutIfNeeded();
        FUZZ_CHECK(characterCount(dialog->titleView()->text()) <= maximumShownNameCharacters + 100, "title");
        checkTextBlock(*dialog->titleView());
        checkTextBlock(*dialog->noticeView());
        FUZZ_CHECK(dialog->renderImage(0.25) != nullptr, "the dialog did not draw");
    }
    void dismissPresented() override {}
    std::shared_ptr<AgentDrawing> agentDrawing() const override { return drawing; }
    std::optional<Rect> hudFrame() const override { return std::nullopt; }
    std::optional<std::string> windowId() const override { return std::nullopt; }
};

// The main run loop on a manual clock, the host's organisation id and the log silenced, once for
// the process.
QuorvanePlatform::RunLoop& mainLoop() {
    static QuorvanePlatform::RunLoop& loop = []() -> QuorvanePlatform::RunLoop& {
        QuorvanePlatform::Log::setDestination(std::make_shared<spdlog::sinks::null_sink_mt>());
        QuorvanePlatform::Bundle::main().setInfoDictionary(
            QuorvanePlatform::InfoDictionary{{"QuorvaneSDKOrganisationId", "org-1"}});
        auto& main = QuorvanePlatform::RunLoop::main();
        main.setClock(std::make_shared<QuorvanePlatform::ManualClock>());
        return main;
    }();
    return loop;
}

template <typename T>
std::optional<T> decoded(std::string_view argument) {
    auto json = QuorvanePlatform::parseBoundedJSON(argument);
    if (!json) return std::nullopt;
    auto record = QuorvaneRuntime::decodeHubArgument<T>(*json);
    if (!record) return std::nullopt;
    return *record;
}

// What the session does with the record on the work queue, for the records that reach the
// drawing layer or the invitation.
void handOn(CoBrowsing& manager, std::string_view target, std::string_view argument) {
    using namespace QuorvaneAPIAcceptor;
    if (target == "cursor") {
        if (auto event = decoded<CoBrowseCursorEvent>(argument))
            manager.cursorMoved(double(event->x), double(event->y));
    } else if (target == "highlight") {
        if (auto event = decoded<CoBrowseHighlightEvent>(argument)) {
            manager.highlightPointReceived(double(event->x), double(event->y));
        }
    } else if (target == "highlightEnd") {
        if (decoded<CoBrowseHighlightEndEvent>(argument)) manager.setCurrentHighlight(nullptr);
    } else if (target == "highlightClear") {
        if (decoded<CoBrowseHighlightClearEvent>(argument)) manager.highlightsCleared();
    } else if (target == "click") {
        if (auto event = decoded<CoBrowseClickEvent>(argument))
            manager.agentClicked(double(event->x), double(event->y));
    } else if (target == "stateUpdated") {
        auto state = decoded<CustomerTabModel>(argument);
        if (!state) return;
        if (state->ongoingCoBrowseId && state->coBrowseMirror) {
            const auto& mirror = *state->coBrowseMirror;
            manager.setCurrentCoBrowseSession(
                CoBrowseSession{mirror.coBrowseId, QuorvanePlatform::Date::now(), mirror.agentName, mirror.webRTCURL});
        }
        if (state->coBrowseInvitation) {
            manager.invitationReceived(state->coBrowseInvitation->coBrowseId, state->coBrowseInvitation->agentName);
        }
    }
}

void checkDrawing(const AgentDrawingView& drawing) {
    FUZZ_CHECK(drawing.currentHighlights().size() <= AgentDrawingView::maximumHighlights, "too many strokes");
    for (const auto& [id, stroke] : drawing.currentHighlights()) {
        FUZZ_CHECK(stroke->points().size() <= Highlight::maximumPoints, id);
    }
    if (auto label = drawing.cursorTextView()) {
        FUZZ_CHECK(characterCount(label->text()) <= maximumShownNameCharacters + 1, label->text());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& loop = mainLoop();
    auto overlay = std::make_shared<HeadlessOverlay>();
    QuorvaneCore::Components components;
    components.overlay = overlay;
    components.realtimeBasePath = "ws://127.0.0.1:9/acceptor";  // never connected
    auto core = QuorvaneCore::make(
        {"user-1", "Ada", std::nullopt, std::nullopt, std::nullopt, "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"},
        components);
    // The core made the manager with its delegate in place.
    auto manager = core->coBrowsing();

    auto text = fuzz::textOf(data, size);
    while (!text.empty()) {
        auto end = std::min(text.find('\n'), text.size());
        auto line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        auto space = std::min(line.find(' '), line.size());
        std::string target(line.substr(0, space));
        if (target == "tick") {
            loop.runFor(std::chrono::seconds(1));
            continue;
        }
        std::string argument(line.substr(std::min(space + 1, line.size())));
        core->workQueue()->async([manager, target, argument] { handOn(*manager, target, argument); });
        core->workQueue()->waitUntilIdle();
        loop.runUntilIdle();
        checkDrawing(*overlay->drawing);
    }
    FUZZ_CHECK(overlay->drawing->renderImage(0.25) != nullptr, "the layer did not draw");

    // Every mark leaves on its timers.
    loop.runFor(std::chrono::seconds(10));
    FUZZ_CHECK(overlay->drawing->subviews().empty(), "a mark stayed");
    manager.reset();
    core.reset();
    loop.runUntilIdle();
    return 0;
}
