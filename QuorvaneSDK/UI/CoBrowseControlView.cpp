/*
 * Implements the floating co-browse panel. make builds it and adds the pan gesture, and setup adds
 * the dark strip, the title, the call strip and the minimise and close buttons, in that order.
 * moveTo stores a UIState, and updateUIState animates the frame to that state's size; the call
 * strip's delegate callbacks pick compact or expanded. A one-shot timer dims the panel, and any
 * touch on the panel resets it. When added to a superview the panel rises from the bottom edge,
 * and the appear completion joins the call once.
 */
#include "QuorvaneSDK/UI/CoBrowseControlView.h"

#include <algorithm>
#include <chrono>

#include <unicode/ucasemap.h>

#include "QuorvaneSDK/UI/AlertType.h"
#include "QuorvaneSDK/UI/HexColor.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/ui/Font.h"
#include "platform/ui/ViewImage.h"

namespace QuorvaneSDK {

namespace {

using QuorvanePlatform::AutoresizingMask;
using QuorvanePlatform::Rect;
using QuorvanePlatform::ViewColor;
using UIState = CoBrowseControlView::UIState;

// Layout, in points.
constexpr double cornerRadius = 16;
// Used by the button centres: compact width 200 gives a minimise centre x of 200 − 8 − 16 = 176.
constexpr double innerMargin = 8;
constexpr double stripGap = 6;
constexpr double buttonSize = 32;
constexpr double buttonCornerRadius = 8;
constexpr double titleHeight = 28;
constexpr double titleSideMargin = 18;
constexpr double resizeDuration = 0.3;
constexpr double appearDuration = 0.3;
// Five seconds after the last reset, the panel starts fading to dimmedAlpha over dimDuration.
constexpr auto inactivityDelay = std::chrono::seconds(5);
constexpr double dimDuration = 1.0;
constexpr double dimmedAlpha = 0.5;

// Both colours are built from hex strings on each call.
ViewColor panelColor() { return colorWithHex("#3b464c"); }
ViewColor closeColor() { return colorWithHex("#f83502"); }

// Full Unicode upper case in the root locale, straight on the UTF-8 bytes. The C case map
// touches only the case data: ICU's Locale objects would bring in about half a megabyte more of
// its code and data for one title. Text ICU cannot map stays as it is.
std::string upperCased(std::string_view text) {
    // ICU takes int32_t lengths, so longer text is returned unchanged.
    if (text.size() > static_cast<std::size_t>(INT32_MAX)) return std::string(text);
    UErrorCode status = U_ZERO_ERROR;
    // The root locale ("") with default options; the unique_ptr closes the map on every return
    // path.
    std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> map(ucasemap_open("", U_FOLD_CASE_DEFAULT, &status),
                                                             &ucasemap_close);
    auto mapInto = [&](std::string& upper) {
        return ucasemap_utf8ToUpper(map.get(), upper.data(), static_cast<int32_t>(upper.size()), text.data(),
                                    static_cast<int32_t>(text.size()), &status);
    };
    // The first pass tries a buffer of the input's byte length.
    std::string upper(text.size(), '\0');
    // If opening the map failed, mapping is skipped and the U_FAILURE check returns the text
    // unchanged.
    auto length = U_SUCCESS(status) ? mapInto(upper) : 0;
    // Some characters take more bytes in upper case (ŉ becomes ʼN): the first pass then tells
    // the length.
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        // On overflow, the first pass's return value is the needed byte length.
        upper.assign(static_cast<std::size_t>(length), '\0');
        length = mapInto(upper);
    }
    if (U_FAILURE(status)) return std::string(text);
    // Trims to the bytes ICU wrote, which can be fewer than the buffer holds.
    upper.resize(static_cast<std::size_t>(length));
    return upper;
}

}  // namespace

// The fallback covers values outside the three enumerators.
QuorvanePlatform::Size CoBrowseControlView::size(UIState state) {
    switch (state) {
    case UIState::minimized: return {48, 48};
    case UIState::compact: return {200, 74};
    case UIState::expanded: return {320, 74};
    }
    return {200, 74};
}

// Two steps because attachPanGesture and setup need shared_from_this, which works only once a
// shared_ptr owns the panel.
std::shared_ptr<CoBrowseControlView> CoBrowseControlView::make(CoBrowseConfig config, Rect parentBounds,
                                                               QuorvanePlatform::CallClientFactory callClients) {
    auto panel = std::shared_ptr<CoBrowseControlView>(
        new CoBrowseControlView(std::move(config), parentBounds, std::move(callClients)));
    panel->attachPanGesture();
    panel->setup();
    return panel;
}

// Starts at the compact size, at the origin, constrained to parentBounds.
CoBrowseControlView::CoBrowseControlView(CoBrowseConfig config, Rect parentBounds,
                                         QuorvanePlatform::CallClientFactory callClients)
    : DraggableView({{0, 0}, size(UIState::compact)}, parentBounds),
      config_(std::move(config)),
      callClients_(std::move(callClients)),
      titleLabel_(std::make_shared<QuorvanePlatform::Label>()),
      closeButton_(std::make_shared<QuorvanePlatform::Button>(Rect{{0, 0}, {buttonSize, buttonSize}})) {
    // setup replaces this text with the upper-cased title.
    titleLabel_->setText("Cobrowsing");
    titleLabel_->setFont(QuorvanePlatform::Font::boldSystemFont(12));
    titleLabel_->setTextColor(ViewColor::whiteColor());
    titleLabel_->setLineBreakMode(QuorvanePlatform::LineBreakMode::byTruncatingTail);
    titleLabel_->setTextAlignment(QuorvanePlatform::TextAlignment::center);
    // Flexible side margins keep the title centred when the panel resizes.
    titleLabel_->setAutoresizingMask(AutoresizingMask::flexibleLeftMargin | AutoresizingMask::flexibleRightMargin);

    closeButton_->setImage(QuorvanePlatform::ViewImage::systemNamed("phone.down.fill"),
                           QuorvanePlatform::ControlState::normal);
    closeButton_->setTintColor(ViewColor::whiteColor());
    closeButton_->setBackgroundColor(closeColor());
    closeButton_->layer().setCornerRadius(buttonCornerRadius);
    // Keeps its distance to the right edge, like the minimise button.
    closeButton_->setAutoresizingMask(AutoresizingMask::flexibleLeftMargin);
}

// Works only after make has wrapped the panel in a shared_ptr; calling it from the constructor
// would fail.
std::weak_ptr<CoBrowseControlView> CoBrowseControlView::weakSelf() {
    return std::static_pointer_cast<CoBrowseControlView>(shared_from_this());
}

void CoBrowseControlView::setup() {
    setBackgroundColor(panelColor());
    layer().setCornerRadius(cornerRadius);
    setClipsToBounds(true);
    layer().setBorderWidth(1);
    layer().setBorderColor(ViewColor::whiteColor());

    // Order of addSubview sets stacking: the dark strip lies under the title.
    addSubview(darkBackground());

    addSubview(titleLabel_);
    setTitle("Cobrowsing");

    addSubview(callHUDView());

    auto minimize = minimizeButton();
    addSubview(minimize);
    // Compact: centre (176, 50), in the row below the title strip.
    minimize->setCenter({bounds().width() - innerMargin - buttonSize / 2, titleHeight + stripGap + buttonSize / 2});

    addSubview(closeButton_);
    closeButton_->addTarget(weakSelf().lock(), &CoBrowseControlView::closeButtonTapped,
                            QuorvanePlatform::ControlEvent::touchUpInside);
    // One button width plus a margin to the left: x = 176 − 32 − 8 = 136.
    closeButton_->setCenter({minimize->center().x - buttonSize - innerMargin, minimize->center().y});

    resetInactivityTimer();
}

// Built once, spanning the width at that time and following later width changes.
std::shared_ptr<QuorvanePlatform::View> CoBrowseControlView::darkBackground() {
    if (!darkBackground_) {
        darkBackground_ = std::make_shared<QuorvanePlatform::View>(Rect{{0, 0}, {bounds().width(), titleHeight}});
        darkBackground_->setBackgroundColor(ViewColor::blackColor().withAlphaComponent(0.3));
        darkBackground_->setAutoresizingMask(AutoresizingMask::flexibleWidth);
    }
    return darkBackground_;
}

std::shared_ptr<TwoStatesButton> CoBrowseControlView::minimizeButton() {
    if (!minimizeButton_) {
        auto weak = weakSelf();
        // State 0 minimises; state 1 shows the logo and restores. updateUIState picks the index,
        // and the weak captures avoid a cycle between the panel and its own button.
        TwoStatesButton::ButtonState minimize{std::nullopt, "arrow.down.right.and.arrow.up.left",
                                              ViewColor::whiteColor(), ViewColor::clearColor(),
                                              [weak](TwoStatesButton&) {
            if (auto self = weak.lock()) self->moveTo(UIState::minimized);
                                              }};
        TwoStatesButton::ButtonState restore{QuorvanePlatform::ViewImage::named("logo_white"), std::nullopt,
                                             ViewColor::whiteColor(), ViewColor::clearColor(),
                                             [weak](TwoStatesButton&) {
            if (auto self = weak.lock()) self->moveTo(self->restoredState());
                                             }};
        minimizeButton_ = std::make_shared<TwoStatesButton>(std::move(minimize), std::move(restore), std::nullopt,
                                                            Rect{{0, 0}, {buttonSize, buttonSize}});
        minimizeButton_->layer().setCornerRadius(buttonCornerRadius);
        // Keeps its distance to the right and bottom edges, which centres it in the minimized square.
        minimizeButton_->setAutoresizingMask(AutoresizingMask::flexibleLeftMargin |
                                             AutoresizingMask::flexibleTopMargin);
    }
    return minimizeButton_;
}

std::shared_ptr<CallHUD> CoBrowseControlView::callHUDView() {
    if (!callHUDView_) {
        // Laid out for the expanded width; the compact panel clips what lies beyond its edge.
        double width = size(UIState::expanded).width - 2 * buttonSize - 4 * innerMargin;
        callHUDView_ = CallHUD::make(config_, std::weak_ptr<QuorvanePlatform::View>(weakSelf()),
                                     Rect{{innerMargin, titleHeight + stripGap}, {width, buttonSize}}, callClients_);
        callHUDView_->setDelegate(weakSelf());
    }
    return callHUDView_;
}

void CoBrowseControlView::setTitle(std::string_view title) {
    // The label gets the upper-cased text, then the layout is redone for its new width.
    titleLabel_->setText(upperCased(title));
    layoutTitle();
}

void CoBrowseControlView::layoutTitle() {
    titleLabel_->sizeToFit();
    auto frame = titleLabel_->frame();
    // Only narrows: compact gives at most 182 points, and shorter text keeps its fitted width.
    double widest = bounds().width() - titleSideMargin;
    if (frame.width() > widest) {
        frame.size.width = widest;
        titleLabel_->setFrame(frame);
    }
    titleLabel_->setCenter({bounds().midX(), titleHeight / 2});
}

void CoBrowseControlView::resetInactivityTimer() {
    auto weak = weakSelf();
    // The new timer is stored in inactivityTimer_ in place of the previous one.
    inactivityTimer_ = QuorvanePlatform::RunLoop::main().scheduleTimer(inactivityDelay, false, [weak] {
        // A panel already gone is not dimmed.
        if (!weak.lock()) return;
        animate(dimDuration, 0, {}, [weak] {
            if (auto self = weak.lock()) self->setAlpha(dimmedAlpha);
        });
    });
}

// A null hit (a touch outside the panel) neither wakes it nor resets the timer.
std::shared_ptr<QuorvanePlatform::View> CoBrowseControlView::hitTest(QuorvanePlatform::Point point) {
    auto hit = DraggableView::hitTest(point);
    if (hit) {
        resetInactivityTimer();
        setAlpha(1);
    }
    return hit;
}

UIState CoBrowseControlView::restoredState() {
    // Any call-strip state other than connected without call controls gives expanded.
    return callHUDView()->currentState() != CallHUD::CallControlState::connectedNoCallControls ? UIState::expanded
                                                                                               : UIState::compact;
}

void CoBrowseControlView::moveTo(UIState state) {
    // Stores the new state and hands the old one to updateUIState.
    auto previous = std::exchange(currentUIState_, state);
    updateUIState(previous);
}

void CoBrowseControlView::updateUIState(UIState previous) {
    // No change, no animation; this includes setCurrentUIState followed by updateUIState with the
    // same state.
    if (previous == currentUIState_) return;
    bool minimized = currentUIState_ == UIState::minimized;
    auto [w, h] = size(currentUIState_);
    auto centre = center();
    // Keeps the bottom-right corner: a compact frame at (100, 500), 200 by 74, ends at (300, 574),
    // so minimised its centre is (276, 550).
    if (minimized || previous == UIState::minimized) { centre = {frame().maxX() - w / 2, frame().maxY() - h / 2}; }
    // Index 1 is the restore state, which shows the logo.
    minimizeButton()->setCurrentStateIndex(minimized ? 1 : 0);

    auto weak = weakSelf();
    // Sizes and centre are captured by value, so the block uses the state chosen now.
    animate(resizeDuration, 0, {}, [weak, w, h, centre, minimized] {
        auto self = weak.lock();
        if (!self) return;
        // The origin is reset only to set the size; setCenter then places it.
        self->setFrame({{0, 0}, {w, h}});
        self->setCenter(centre);
        self->applyUIStateVisibility();
        auto clamped = self->clampedCenter();
        // If the new frame leaves parentBounds, a zero-length animation moves it to
        // DraggableView's clamped centre.
        if (clamped != self->center()) {
            animate(0, [weak, clamped] {
                if (auto inner = weak.lock()) inner->setCenter(clamped);
            });
        }
        self->layoutTitle();
        self->setBackgroundColor(panelColor());
        // Minimised, a radius of 48 / 2 = 24 makes a circle.
        self->layer().setCornerRadius(minimized ? w / 2 : cornerRadius);
    });
}

void CoBrowseControlView::applyUIStateVisibility() {
    bool minimized = currentUIState_ == UIState::minimized;
    double alpha = minimized ? 0 : 1;
    // Alpha changes inside the resize animation fade the title, strip and close button; the call
    // strip is hidden outright.
    titleLabel_->setAlpha(alpha);
    darkBackground()->setAlpha(alpha);
    closeButton_->setAlpha(alpha);
    callHUDView()->setHidden(minimized);
}

void CoBrowseControlView::willMoveToSuperview(QuorvanePlatform::View* newSuperview) {
    DraggableView::willMoveToSuperview(newSuperview);
    // Removal from a superview does nothing here.
    if (!newSuperview) return;
    auto area = newSuperview->bounds();
    auto [w, h] = bounds().size;
    double x = area.width() / 2 - w / 2;
    // Centred horizontally, bottom-aligned within parentBounds centred in the area: height 800,
    // parentBounds height 700 and panel height 74 give y = 800 − 50 − 74 = 676.
    double y = area.height() - (area.height() - parentBounds().height()) / 2 - h;
    setAlpha(0);
    // Starts invisible, just below the superview's bottom edge.
    setFrame({{x, area.height()}, {w, h}});
    layoutIfNeeded();

    auto weak = weakSelf();
    animate(
        appearDuration, 0, {},
        [weak, x, y, w, h] {
        if (auto self = weak.lock()) {
            self->setAlpha(1);
            self->setFrame({{x, y}, {w, h}});
        }
        },
        [weak](bool) {
        if (auto self = weak.lock()) self->appearFinished();
    });
}

// An interrupted appear still joins the call: the session would otherwise run without one.
void CoBrowseControlView::appearFinished() {
    // Joins at most once; without a window nothing happens and callStarted_ stays false, so a
    // later appear can try again.
    if (callStarted_ || !window()) return;
    // With no video, audio or screen share enabled there is no call to join.
    if (!config_.enableVideo && !config_.enableAudio && !config_.enableScreenShare) return;
    callStarted_ = true;
    callHUDView()->connect();
}

void CoBrowseControlView::closeButtonTapped() {
    auto weak = weakSelf();
    // Only the alert's confirm action ends the call; the panel's callbacks run after endCall
    // finishes.
    presentAlert(AlertType::endCoBrowse([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->callHUDView()->endCall([weak] {
            auto panel = weak.lock();
            if (!panel) return;
            // A copy: closing may take the panel, and its callbacks with it.
            if (auto closed = panel->onCloseClicked) closed();
        });
    }));
}

void CoBrowseControlView::callHUDDidConnect() {
    // Connecting expands the panel unless it is minimised.
    if (currentUIState_ != UIState::minimized) moveTo(UIState::expanded);
}

void CoBrowseControlView::callHUDDidEndCall() {
    // Ending the call shrinks the panel to compact unless it is minimised.
    if (currentUIState_ != UIState::minimized) moveTo(UIState::compact);
}

// Video wakes the panel and restores it, even from minimised.
void CoBrowseControlView::callHUDDidShowVideo() {
    resetInactivityTimer();
    setAlpha(1);
    moveTo(restoredState());
}

void CoBrowseControlView::callHUDControlsUpdated(const CallInputs& inputs) {
    // The callback is copied before the call; an empty one does nothing.
    if (auto updated = onCoBrowseControlsUpdated) updated(inputs);
}

void CoBrowseControlView::callHUDParticipantUUIDUpdated(const std::string& uuid) {
    if (auto updated = onCoBrowseParticipantUUIDUpdated) updated(uuid);
}

// The fallback covers values outside the three enumerators.
std::string toString(CoBrowseControlView::UIState state) {
    switch (state) {
    case UIState::minimized: return "minimized";
    case UIState::compact: return "compact";
    case UIState::expanded: return "expanded";
    }
    return "compact";
}

}  // namespace QuorvaneSDK
