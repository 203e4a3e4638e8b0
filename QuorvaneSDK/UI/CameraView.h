#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "QuorvaneSDK/UI/TwoStatesButton.h"
#include "platform/call/VideoTrack.h"
#include "platform/call/VideoView.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/StackView.h"
#include "platform/ui/View.h"

namespace QuorvaneSDK {

// One round action button of a video tile: one state for a plain button, two for a two-state
// button (further states are ignored); no state gives an empty button of zero size.
struct CameraViewButton {
    std::vector<TwoStatesButton::ButtonState> config;
    bool rounded = false;
};

// A video tile of the call strip: light grey with a spinner until the first track, then the
// track's video. While expanded it shows an upper row of `buttons` at its top right corner; in
// full-screen mode a lower row of `fullscreenButtons` centred above the bottom safe area. The
// strip decides the buttons and the tile's place. Main queue only.
class CameraView : public QuorvanePlatform::View {
public:
    static constexpr double buttonSize = 48;
    static constexpr double fullscreenButtonSize = 58;
    static constexpr double stackSpacing = 8;

    // A grey tile with its spinner turning.
    static std::shared_ptr<CameraView> make(QuorvanePlatform::Rect frame = {});

    // Shows `track`, making the video view on the first one; no track removes the video view.
    void setTrack(const std::optional<QuorvanePlatform::VideoTrack>& track);
    // Fills the upper row, when it exists, with `buttons`.
    void reloadButtons();
    // Builds the upper row (fading in) when expanded, fades it out and removes it otherwise.
    void updateActionButtons();
    // Builds the lower row of `fullscreenButtons`, replacing one that is there.
    void showFullscreenButtons();
    // The upper row's margins: 8 points, or the safe-area insets in full-screen mode.
    void updateStackConstraints();
    // Applies `videoViewFullscreenMode`: scaling, background, margins, the lower row, and the
    // upper row's alpha.
    void applyFullscreenMode();

    bool isExpanded() const { return isExpanded_; }
    // A change runs updateActionButtons().
    void setIsExpanded(bool expanded);
    bool videoViewFullscreenMode() const { return videoViewFullscreenMode_; }
    // Takes effect with applyFullscreenMode().
    void setVideoViewFullscreenMode(bool fullscreen) { videoViewFullscreenMode_ = fullscreen; }
    const std::vector<CameraViewButton>& buttons() const { return buttons_; }
    // Takes effect with reloadButtons().
    void setButtons(std::vector<CameraViewButton> buttons) { buttons_ = std::move(buttons); }
    const std::vector<CameraViewButton>& fullscreenButtons() const { return fullscreenButtons_; }
    void setFullscreenButtons(std::vector<CameraViewButton> buttons) { fullscreenButtons_ = std::move(buttons); }

    std::shared_ptr<QuorvanePlatform::StackView> actionButtonsStack() const { return actionButtonsStack_.lock(); }
    std::shared_ptr<QuorvanePlatform::StackView> fullscreenActionButtonsStack() const {
        return fullscreenActionButtonsStack_.lock();
    }
    const std::shared_ptr<QuorvanePlatform::LayoutConstraint>& stackTopAnchorConstraint() const {
        return stackTopAnchorConstraint_;
    }
    const std::shared_ptr<QuorvanePlatform::LayoutConstraint>& stackRightAnchorConstraint() const {
        return stackRightAnchorConstraint_;
    }
    std::shared_ptr<QuorvanePlatform::ActivityIndicatorView> loadingIndicator() const {
        return loadingIndicator_.lock();
    }
    std::shared_ptr<QuorvanePlatform::VideoView> videoView() const { return videoView_.lock(); }

protected:
    explicit CameraView(QuorvanePlatform::Rect frame) : View(frame) {}
    void layoutSubviews() override;

private:
    void setup();
    std::shared_ptr<QuorvanePlatform::StackView> makeRow(QuorvanePlatform::StackView::Alignment alignment) const;
    void fillRow(QuorvanePlatform::StackView& row, const std::vector<CameraViewButton>& buttons, double size) const;
    // Places the spinner and the rows where their constraints put them.
    void placeSubviews();
    void rowFadedOut(const std::shared_ptr<QuorvanePlatform::StackView>& row);

    std::weak_ptr<QuorvanePlatform::StackView> actionButtonsStack_;
    std::weak_ptr<QuorvanePlatform::StackView> fullscreenActionButtonsStack_;
    std::shared_ptr<QuorvanePlatform::LayoutConstraint> stackTopAnchorConstraint_;
    std::shared_ptr<QuorvanePlatform::LayoutConstraint> stackRightAnchorConstraint_;
    std::weak_ptr<QuorvanePlatform::ActivityIndicatorView> loadingIndicator_;
    std::weak_ptr<QuorvanePlatform::VideoView> videoView_;
    bool videoViewFullscreenMode_ = false;
    std::vector<CameraViewButton> buttons_;
    std::vector<CameraViewButton> fullscreenButtons_;
    bool isExpanded_ = false;
};

}  // namespace QuorvaneSDK
