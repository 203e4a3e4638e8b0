/*
 * Implements a video tile that shows a grey background and a centred spinner until a track
 * arrives, then a video view filling its bounds. Expanding builds an upper row of action buttons
 * at the top right and fades it in; collapsing fades it out, and rowFadedOut then removes it.
 * applyFullscreenMode switches the scale mode, background and margins, and shows or removes a
 * lower row. The spinner, the video view and both rows are held only by weak pointers, so the view
 * hierarchy owns them. After each change, placeSubviews sets frames directly from the constraint
 * constants.
 */
#include "QuorvaneSDK/UI/CameraView.h"

#include "platform/ui/Button.h"

namespace QuorvaneSDK {

namespace {

using QuorvanePlatform::LayoutAnchor;
using QuorvanePlatform::LayoutAttribute;
using QuorvanePlatform::LayoutConstraint;

// Seconds, shared by the upper row's fade in and out and by the full-screen alpha change.
constexpr double fadeDuration = 0.3;

// An empty config gives a plain button with a zero rect and no size constraints; one state is used
// for both states of the two-state button.
std::shared_ptr<QuorvanePlatform::Button> makeButton(const CameraViewButton& button, double size) {
    if (button.config.empty()) return std::make_shared<QuorvanePlatform::Button>(QuorvanePlatform::Rect{});
    const auto& first = button.config[0];
    const auto& second = button.config.size() > 1 ? button.config[1] : first;
    auto made =
        std::make_shared<TwoStatesButton>(first, second, std::nullopt, QuorvanePlatform::Rect{{0, 0}, {size, size}});
    made->setTintColor(QuorvanePlatform::ViewColor::whiteColor());
    auto configuration = QuorvanePlatform::ButtonConfiguration::plain();
    configuration.imagePadding = 0;
    made->setConfiguration(configuration);
    made->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Fixed width and height, so the stack view cannot stretch the button; for example, 48 gives a
    // 48 by 48 button.
    LayoutConstraint::activate({LayoutAnchor{made, LayoutAttribute::width}.constraint(size),
                                LayoutAnchor{made, LayoutAttribute::height}.constraint(size)});
    // Half the size makes a circle, e.g. a radius of 24 for 48 points.
    if (button.rounded) made->layer().setCornerRadius(size / 2);
    return made;
}

}  // namespace

// Two steps because setup uses weak_from_this, which is empty until a shared_ptr owns the tile.
std::shared_ptr<CameraView> CameraView::make(QuorvanePlatform::Rect frame) {
    auto tile = std::shared_ptr<CameraView>(new CameraView(frame));
    tile->setup();
    return tile;
}

void CameraView::setup() {
    setBackgroundColor(QuorvanePlatform::ViewColor::lightGrayColor());
    auto indicator = std::make_shared<QuorvanePlatform::ActivityIndicatorView>(
        QuorvanePlatform::ActivityIndicatorView::Style::medium);
    indicator->setColor(QuorvanePlatform::ViewColor::whiteColor());
    indicator->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(indicator);
    // Keeps the spinner centred on the tile; placeSubviews also sets its centre directly.
    LayoutConstraint::activate({LayoutAnchor{indicator, LayoutAttribute::centerX}.constraint(
                                    LayoutAnchor{weak_from_this(), LayoutAttribute::centerX}),
                                LayoutAnchor{indicator, LayoutAttribute::centerY}.constraint(
                                    LayoutAnchor{weak_from_this(), LayoutAttribute::centerY})});
    indicator->startAnimating();
    // Kept weak: the tile's subviews keep the spinner alive.
    loadingIndicator_ = indicator;
    placeSubviews();
}

// No track removes the video view and clears the weak pointer; the spinner is not started again.
void CameraView::setTrack(const std::optional<QuorvanePlatform::VideoTrack>& track) {
    if (!track) {
        if (auto video = videoView()) video->removeFromSuperview();
        videoView_.reset();
        return;
    }
    // The video view is rebuilt when it is gone or has been moved to another superview; only a
    // rebuild stops the spinner.
    auto video = videoView();
    // One removed from the tile by someone else is gone as well.
    if (!video || video->superview().get() != this) {
        // Sized to the tile and resized with it; layoutSubviews also resets its frame to the
        // bounds.
        video = std::make_shared<QuorvanePlatform::VideoView>(bounds());
        video->setAutoresizingMask(QuorvanePlatform::AutoresizingMask::flexibleWidth |
                                   QuorvanePlatform::AutoresizingMask::flexibleHeight);
        addSubview(video);
        // Fill in normal mode; a view built while in full-screen mode stays at fill until
        // applyFullscreenMode runs again.
        video->setVideoScaleMode(QuorvanePlatform::VideoView::VideoScaleMode::fill);
        videoView_ = video;
        if (auto indicator = loadingIndicator()) indicator->stopAnimating();
    }
    video->setBackgroundColor(QuorvanePlatform::ViewColor::clearColor());
    video->setTrack(track);
}

// A horizontal, clear row with 8-point spacing and no margins, positioned by constraints rather
// than by an autoresizing mask.
std::shared_ptr<QuorvanePlatform::StackView> CameraView::makeRow(
    QuorvanePlatform::StackView::Alignment alignment) const {
    auto row = std::make_shared<QuorvanePlatform::StackView>();
    row->setAxis(QuorvanePlatform::StackView::Axis::horizontal);
    row->setBackgroundColor(QuorvanePlatform::ViewColor::clearColor());
    row->setSpacing(stackSpacing);
    row->setLayoutMargins({});
    row->setAlignment(alignment);
    row->setDistribution(QuorvanePlatform::StackView::Distribution::fill);
    row->setTranslatesAutoresizingMaskIntoConstraints(false);
    return row;
}

void CameraView::fillRow(QuorvanePlatform::StackView& row, const std::vector<CameraViewButton>& buttons,
                         double size) const {
    for (const auto& button : buttons) row.addArrangedSubview(makeButton(button, size));
    // Sizing and laying out right away lets placeSubviews read the row's fitting size.
    row.sizeToFit();
    row.layoutIfNeeded();
}

// Without an upper row (collapsed) nothing happens; buttons_ is used when the next row is built.
void CameraView::reloadButtons() {
    auto row = actionButtonsStack();
    if (!row) return;
    // Each old button leaves both the arranged list and the row's subviews before the new buttons
    // are added.
    for (const auto& button : row->arrangedSubviews()) {
        row->removeArrangedSubview(*button);
        button->removeFromSuperview();
    }
    fillRow(*row, buttons_, buttonSize);
    placeSubviews();
}

void CameraView::setIsExpanded(bool expanded) {
    // An unchanged value starts no fade.
    if (isExpanded_ == expanded) return;
    isExpanded_ = expanded;
    updateActionButtons();
}

void CameraView::updateActionButtons() {
    // Collapsing fades the row to 0 and lets the completion remove it; the weak captures keep
    // neither the tile nor the row alive.
    if (!isExpanded_) {
        auto row = actionButtonsStack();
        if (!row) return;
        QuorvanePlatform::View::animate(
            fadeDuration, [row] { row->setAlpha(0); },
            [weak = std::weak_ptr(std::static_pointer_cast<CameraView>(shared_from_this())),
             faded = std::weak_ptr(row)](bool) {
            // Whether or not the fade was interrupted: a row left behind
            // at alpha 0 would take no taps and keep a new one from being
            // built.
            auto tile = weak.lock();
            if (tile) tile->rowFadedOut(faded.lock());
            });
        return;
    }
    // While a row exists or is still fading out, nothing is built; rowFadedOut rebuilds it if the
    // tile is expanded again.
    if (actionButtonsStack()) return;
    auto row = makeRow(QuorvanePlatform::StackView::Alignment::trailing);
    // row.top = tile.top + 8 and tile.right = row.right + 8; updateStackConstraints later changes
    // these constants for full-screen mode.
    stackTopAnchorConstraint_ = LayoutAnchor{row, LayoutAttribute::top}.constraint(
        LayoutAnchor{weak_from_this(), LayoutAttribute::top}, stackSpacing);
    stackRightAnchorConstraint_ = LayoutAnchor{weak_from_this(), LayoutAttribute::right}.constraint(
        LayoutAnchor{row, LayoutAttribute::right}, stackSpacing);
    addSubview(row);
    LayoutConstraint::activate({stackTopAnchorConstraint_, stackRightAnchorConstraint_});
    actionButtonsStack_ = row;
    // Fills the row and places it before it is made visible.
    reloadButtons();
    updateStackConstraints();
    // Starts invisible and fades in to alpha 1.
    row->setAlpha(0);
    QuorvanePlatform::View::animate(fadeDuration, [row] { row->setAlpha(1); });
}

// A row already freed gives null and nothing happens; the weak pointer is cleared only if it still
// names this row, not a newer one.
void CameraView::rowFadedOut(const std::shared_ptr<QuorvanePlatform::StackView>& row) {
    if (!row) return;
    row->removeFromSuperview();
    if (actionButtonsStack() == row) actionButtonsStack_.reset();
    // Expanded again while the row faded out: it gets a new one.
    if (isExpanded_) updateActionButtons();
}

void CameraView::showFullscreenButtons() {
    // Entering full screen again replaces the row instead of stacking a second one.
    if (auto previous = fullscreenActionButtonsStack()) previous->removeFromSuperview();
    auto row = makeRow(QuorvanePlatform::StackView::Alignment::center);
    addSubview(row);
    // A negative constant lifts the row above the bottom safe inset, e.g. 34 points for an inset
    // of 34.
    LayoutConstraint::activate({LayoutAnchor{row, LayoutAttribute::bottom}.constraint(
                                    LayoutAnchor{weak_from_this(), LayoutAttribute::bottom}, -safeAreaInsets().bottom),
                                LayoutAnchor{row, LayoutAttribute::centerX}.constraint(
                                    LayoutAnchor{weak_from_this(), LayoutAttribute::centerX})});
    fillRow(*row, fullscreenButtons_, fullscreenButtonSize);
    fullscreenActionButtonsStack_ = row;
    placeSubviews();
}

// Called from layoutSubviews as well, so safe-area changes reach the margins.
void CameraView::updateStackConstraints() {
    auto insets = safeAreaInsets();
    if (stackTopAnchorConstraint_)
        stackTopAnchorConstraint_->setConstant(videoViewFullscreenMode_ ? insets.top : stackSpacing);
    if (stackRightAnchorConstraint_) {
        stackRightAnchorConstraint_->setConstant(videoViewFullscreenMode_ ? insets.right : stackSpacing);
    }
    placeSubviews();
}

void CameraView::applyFullscreenMode() {
    if (auto video = videoView()) {
        // Fit shows the whole frame in full-screen mode; fill covers the tile in normal mode.
        video->setVideoScaleMode(videoViewFullscreenMode_ ? QuorvanePlatform::VideoView::VideoScaleMode::fit
                                                          : QuorvanePlatform::VideoView::VideoScaleMode::fill);
    }
    setBackgroundColor(videoViewFullscreenMode_ ? QuorvanePlatform::ViewColor::blackColor()
                                                : QuorvanePlatform::ViewColor::lightGrayColor());
    updateStackConstraints();
    if (videoViewFullscreenMode_) {
        showFullscreenButtons();
    } else if (auto row = fullscreenActionButtonsStack()) {
        row->removeFromSuperview();
    }
    // Hides the upper row in full-screen mode and shows it otherwise; the weak capture lets the
    // tile go before the animation runs.
    QuorvanePlatform::View::animate(fadeDuration, [weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        // weak_from_this holds a View, so the tile is cast back to reach its members.
        auto& tile = static_cast<CameraView&>(*self);
        if (auto row = tile.actionButtonsStack()) row->setAlpha(tile.videoViewFullscreenMode_ ? 0 : 1);
    });
}

void CameraView::layoutSubviews() {
    View::layoutSubviews();
    // Keeps the video view matching the tile's bounds.
    if (auto video = videoView()) video->setFrame(bounds());
    updateStackConstraints();
}

// Frames come from the constraint constants: with a width of 200, a right constant of 8 and a row
// 104 wide, the row lands at x = 88, y = 8.
void CameraView::placeSubviews() {
    QuorvanePlatform::Rect area = bounds();
    if (auto indicator = loadingIndicator()) indicator->setCenter({area.midX(), area.midY()});
    // The upper row is placed only when both its constraints exist.
    if (auto row = actionButtonsStack(); row && stackTopAnchorConstraint_ && stackRightAnchorConstraint_) {
        QuorvanePlatform::Size size = row->sizeThatFits(row->bounds().size);
        row->setFrame({{area.width() - stackRightAnchorConstraint_->constant() - size.width,
                        stackTopAnchorConstraint_->constant()},
                       size});
    }
    if (auto row = fullscreenActionButtonsStack()) {
        QuorvanePlatform::Size size = row->sizeThatFits(row->bounds().size);
        // Centred horizontally, its bottom on the safe inset: height 400, inset 34 and row height
        // 58 give y = 308.
        row->setFrame({{area.midX() - size.width / 2, area.height() - safeAreaInsets().bottom - size.height}, size});
    }
}

}  // namespace QuorvaneSDK
