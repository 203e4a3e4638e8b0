/*
 * Draws the agent's marks as subviews that this view makes and removes itself. It keeps only weak
 * pointers to the cursor and its name label, and strong ones to the highlight strokes.
 * updateCursor makes the cursor the first time, along with a label when a name comes, and
 * afterwards only moves them. Each mark has a timer on the main run loop that calls back through a
 * weak pointer to this view, fades the mark and removes it. A fade's completion clears the weak
 * pointer only if it still names the faded mark. Strokes are keyed by id and kept oldest first, so
 * the cap drops the oldest.
 */
#include "QuorvaneSDK/UI/AgentDrawingView.h"

#include <chrono>
#include <utility>

#include "QuorvaneSDK/UI/PulseView.h"
#include "QuorvaneSDK/UI/ShownText.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Log.h"

namespace QuorvaneSDK {
namespace {

// Sets both the cursor's frame and where its name label sits.
constexpr QuorvanePlatform::Size cursorSize{12, 16};
constexpr QuorvanePlatform::ViewColor drawingGreen{0.56, 0.77, 0.54, 1.0};
constexpr QuorvanePlatform::ViewColor drawingWhite = QuorvanePlatform::ViewColor::whiteColor();
constexpr double nameFontSize = 12;
constexpr QuorvanePlatform::EdgeInsets nameTextInsets{2, 3, 2, 3};
constexpr QuorvanePlatform::Point nameOffset{-2, -2};
constexpr double nameCornerRadius = 4;
constexpr QuorvanePlatform::ViewColor highlightGreen{0.56, 0.77, 0.54, 0.8};
constexpr double highlightWidth = 10;
constexpr double pulseScale = 8;
constexpr QuorvanePlatform::Size pulseSize{14, 14};
// The highlight colour made fully opaque, for the click pulse.
constexpr QuorvanePlatform::ViewColor clickGreen{highlightGreen.red, highlightGreen.green, highlightGreen.blue, 1.0};

// How long a drawn mark stays after its last update, then how long it fades, in seconds.
struct Lifetime {
    double shownFor;
    double fadeFor;
};
// The cursor stays 1 s after its last update, then fades over 0.3 s.
constexpr Lifetime cursorLifetime{1.0, 0.3};
constexpr Lifetime nameLifetime{1.0, 1.0};
constexpr Lifetime highlightsLifetime{4.0, 0.8};
constexpr double pulseDuration = 0.5;

// Where the name label's top-left corner goes: just inside the cursor's bottom-right corner.
QuorvanePlatform::Point nameOrigin(double x, double y) {
    // For a cursor at (100, 50): (100 + 12 - 2, 50 + 16 - 2) = (110, 64).
    return {x + cursorSize.width + nameOffset.x, y + cursorSize.height + nameOffset.y};
}

// Fades `view` out over `seconds`, then takes it out of the layer.
void fadeOutAndRemove(const std::shared_ptr<QuorvanePlatform::View>& view, double seconds,
                      std::function<void()> afterRemoval = {}) {
    // The completion removes the view whether or not the animation finished, and holds the view
    // until then.
    QuorvanePlatform::View::animate(
        seconds, [view] { view->setAlpha(0); },
        [view, afterRemoval = std::move(afterRemoval)](bool) {
        view->removeFromSuperview();
        if (afterRemoval) afterRemoval();
        });
}

}  // namespace

AgentDrawingView::AgentDrawingView(QuorvanePlatform::Rect frame) : PassthroughView(frame) {}

std::shared_ptr<CursorView> AgentDrawingView::makeCursorView(double x, double y) const {
    // The frame's origin is (x, y), so the top-left corner of the cursor's frame is the tip.
    auto cursor = std::make_shared<CursorView>(QuorvanePlatform::Rect{{x, y}, cursorSize});
    cursor->setCursorColor(drawingGreen);
    cursor->setCursorBorderColor(drawingWhite);
    cursor->layoutIfNeeded();
    return cursor;
}

std::shared_ptr<QuorvanePlatform::Label> AgentDrawingView::makeNameLabel(std::string_view name, double x,
                                                                         double y) const {
    // A plain label: it shows the name and never takes a touch or the keyboard.
    auto label = std::make_shared<QuorvanePlatform::Label>();
    label->setUserInteractionEnabled(false);
    label->setText(shownText(name, maximumShownNameCharacters));
    label->setFont(QuorvanePlatform::Font::systemFont(nameFontSize));
    label->setTextColor(drawingWhite);
    label->setTextAlignment(QuorvanePlatform::TextAlignment::center);
    label->setLineBreakMode(QuorvanePlatform::LineBreakMode::byClipping);
    label->setBackgroundColor(drawingGreen);
    label->layer().setCornerRadius(nameCornerRadius);
    label->layer().setBorderColor(drawingWhite);
    label->layer().setBorderWidth(1);
    // An empty size asks for the text's natural size; the insets then pad it on each side.
    auto text = label->sizeThatFits({});
    QuorvanePlatform::Size size{text.width + nameTextInsets.left + nameTextInsets.right,
                                text.height + nameTextInsets.top + nameTextInsets.bottom};
    label->setFrame({nameOrigin(x, y), size});
    return label;
}

QuorvanePlatform::Cancellable AgentDrawingView::scheduleTimer(double seconds, void (AgentDrawingView::*fire)()) {
    // Weak, so a pending timer does not keep the view alive. The cast later is valid because
    // weak_from_this names this AgentDrawingView.
    std::weak_ptr<View> weakSelf = weak_from_this();
    // Fractional seconds become nanoseconds, e.g. 0.3 s gives 300000000 ns.
    auto interval = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
    return QuorvanePlatform::RunLoop::main().scheduleTimer(interval, false, [weakSelf, fire] {
        if (auto self = std::static_pointer_cast<AgentDrawingView>(weakSelf.lock())) ((*self).*fire)();
    });
}

void AgentDrawingView::updateCursor(std::optional<std::string_view> name, double x, double y) {
    // While a cursor exists, even one that is fading, it is only moved and `name` is not used. A
    // 12x16 cursor at (100, 50) gets the centre (106, 58).
    if (auto cursor = cursorView_.lock()) {
        auto size = cursor->frame().size;
        cursor->setCenter({x + size.width / 2, y + size.height / 2});
        if (auto label = cursorTextView_.lock()) label->setFrame({nameOrigin(x, y), label->frame().size});
    } else {
        // Without a name the new cursor has no label.
        if (name) {
            auto label = makeNameLabel(*name, x, y);
            addSubview(label);
            cursorTextView_ = label;
            // Armed only when the label is made, so the label fades 1 s after it appears, even
            // while the cursor keeps moving.
            cursorTextViewTimer_ = scheduleTimer(nameLifetime.shownFor, &AgentDrawingView::cursorTextTimerFired);
        }
        auto made = makeCursorView(x, y);
        addSubview(made);
        cursorView_ = made;
    }
    // Each update arms this timer anew, replacing the previous Cancellable.
    cursorViewTimer_ = scheduleTimer(cursorLifetime.shownFor, &AgentDrawingView::cursorTimerFired);
}

void AgentDrawingView::cursorTextTimerFired() {
    // The timer has fired, so its handle is dropped.
    cursorTextViewTimer_ = {};
    auto label = cursorTextView_.lock();
    if (!label) return;
    std::weak_ptr<View> weakSelf = weak_from_this();
    fadeOutAndRemove(label, nameLifetime.fadeFor, [weakSelf, faded = std::weak_ptr<QuorvanePlatform::Label>(label)] {
        auto self = std::static_pointer_cast<AgentDrawingView>(weakSelf.lock());
        // During the fade a new label may have replaced this one; only the faded label is
        // forgotten.
        if (self && self->cursorTextView_.lock() == faded.lock()) self->cursorTextView_.reset();
    });
}

void AgentDrawingView::cursorTimerFired() {
    cursorViewTimer_ = {};
    auto cursor = cursorView_.lock();
    if (!cursor) return;
    std::weak_ptr<View> weakSelf = weak_from_this();
    fadeOutAndRemove(cursor, cursorLifetime.fadeFor, [weakSelf, faded = std::weak_ptr<CursorView>(cursor)] {
        auto self = std::static_pointer_cast<AgentDrawingView>(weakSelf.lock());
        // Until this runs, cursorView_ still holds the fading cursor, so an update during the fade
        // moves it. A cursor made after that is never cleared here.
        if (self && self->cursorView_.lock() == faded.lock()) self->cursorView_.reset();
    });
}

void AgentDrawingView::showClick(double x, double y) {
    auto pulse = std::make_shared<PulseView>(
        QuorvanePlatform::Rect{{x - pulseSize.width / 2, y - pulseSize.height / 2}, pulseSize});
    pulse->setBackgroundColor(clickGreen);
    addSubview(pulse);
    pulse->layoutIfNeeded();
    QuorvanePlatform::AnimationOptions options;
    options.curve = QuorvanePlatform::AnimationOptions::Curve::easeIn;
    // Grows eightfold to 112 points while fading out over 0.5 s. Nothing else keeps the pulse, and
    // the completion removes it.
    QuorvanePlatform::View::animate(
        pulseDuration, 0, options,
        [pulse] {
        pulse->setTransform(QuorvanePlatform::AffineTransform::scale(pulseScale, pulseScale));
        pulse->setAlpha(0);
        },
        [pulse](bool) { pulse->removeFromSuperview(); });
}

void AgentDrawingView::drawHighlight(const Highlight::Snapshot& highlight) {
    // A known id only gets its new points, and the clear timer is not rearmed.
    if (auto found = currentHighlights_.find(highlight.id); found != currentHighlights_.end()) {
        found->second->setPoints(highlight.points);
        return;
    }
    // Runs when 32 strokes are shown, so the deque is never empty here.
    if (currentHighlights_.size() >= maximumHighlights) removeOldestHighlight();
    // The stroke covers the layer, so its points are the layer's own.
    auto stroke = std::make_shared<HighlightView>(QuorvanePlatform::Rect{{0, 0}, bounds().size});
    stroke->setPoints(highlight.points);
    stroke->setHighlightColor(highlightGreen);
    stroke->setLineWidth(highlightWidth);
    currentHighlights_[highlight.id] = stroke;
    highlightOrder_.push_back(highlight.id);
    addSubview(stroke);
    // Rearmed only for a new stroke, so every stroke is cleared together 4 s after the newest one
    // arrived.
    highlightsViewTimer_ = scheduleTimer(highlightsLifetime.shownFor, &AgentDrawingView::clearHighlights);
}

void AgentDrawingView::removeOldestHighlight() {
    // Logs once per batch; clearHighlights allows the next log.
    if (!std::exchange(highlightLimitLogged_, true)) {
        QLOG_INFO("The agent drew more than {} highlights at once; the oldest are removed", maximumHighlights);
    }
    // The map and highlightOrder_ are changed together, so the front id is always found.
    auto oldest = currentHighlights_.find(highlightOrder_.front());
    oldest->second->removeFromSuperview();
    currentHighlights_.erase(oldest);
    highlightOrder_.pop_front();
}

void AgentDrawingView::clearHighlights() {
    highlightsViewTimer_ = {};
    // Each stroke keeps fading after the map is cleared, so a stroke arriving during the fade with
    // the same id starts fresh.
    for (const auto& [id, stroke] : currentHighlights_) fadeOutAndRemove(stroke, highlightsLifetime.fadeFor);
    currentHighlights_.clear();
    highlightOrder_.clear();
    highlightLimitLogged_ = false;
}

}  // namespace QuorvaneSDK
