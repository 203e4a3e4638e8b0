#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "QuorvaneSDK/UI/AgentDrawing.h"
#include "QuorvaneSDK/UI/CursorView.h"
#include "QuorvaneSDK/UI/HighlightView.h"
#include "QuorvaneSDK/UI/PassthroughView.h"
#include "platform/foundation/Cancellable.h"
#include "platform/ui/Label.h"

namespace QuorvaneSDK {

// Draws the agent's cursor with its name, clicks and highlight strokes over the application, in
// the agent's frame points, which are this view's own points. Every mark removes itself after a
// while on timers of the main run loop; no mark, nor the layer itself, catches a touch. At most
// `maximumHighlights` strokes are shown at once: a new one beyond them takes the oldest's place.
// Make it with std::make_shared; main thread only.
class AgentDrawingView : public PassthroughView, public AgentDrawing {
public:
    static constexpr std::size_t maximumHighlights = 32;

    explicit AgentDrawingView(QuorvanePlatform::Rect frame = {});

    void showClick(double x, double y) override;
    void updateCursor(std::optional<std::string_view> name, double x, double y) override;
    void drawHighlight(const Highlight::Snapshot& highlight) override;
    void clearHighlights() override;
    // A cursor whose tip lies at (x, y).
    std::shared_ptr<CursorView> makeCursorView(double x, double y) const;

    // The marks shown now, for whoever looks at the layer.
    std::shared_ptr<CursorView> cursorView() const { return cursorView_.lock(); }
    std::shared_ptr<QuorvanePlatform::Label> cursorTextView() const { return cursorTextView_.lock(); }
    const std::map<std::string, std::shared_ptr<HighlightView>>& currentHighlights() const {
        return currentHighlights_;
    }

private:
    std::shared_ptr<QuorvanePlatform::Label> makeNameLabel(std::string_view name, double x, double y) const;
    // Runs `fire` with this view after `seconds`, unless the view has gone by then.
    QuorvanePlatform::Cancellable scheduleTimer(double seconds, void (AgentDrawingView::*fire)());
    void cursorTimerFired();
    void cursorTextTimerFired();

    std::weak_ptr<CursorView> cursorView_;
    std::weak_ptr<QuorvanePlatform::Label> cursorTextView_;
    QuorvanePlatform::Cancellable cursorViewTimer_;
    QuorvanePlatform::Cancellable cursorTextViewTimer_;
    // Forgets the oldest stroke shown, making room for a new one.
    void removeOldestHighlight();

    std::map<std::string, std::shared_ptr<HighlightView>> currentHighlights_;
    std::deque<std::string> highlightOrder_;  // ids of the strokes shown, oldest first
    bool highlightLimitLogged_ = false;
    QuorvanePlatform::Cancellable highlightsViewTimer_;
};

}  // namespace QuorvaneSDK
