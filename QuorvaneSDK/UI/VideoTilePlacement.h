#pragma once

#include <memory>
#include <optional>

#include "QuorvaneSDK/UI/CameraView.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/View.h"

namespace QuorvaneSDK {

// What the tiles' placement asks of the strip that shows the tiles; called on the main queue.
class VideoTilePlacementDelegate {
public:
    virtual ~VideoTilePlacementDelegate() = default;

    // The tile's x in the strip for the strip's state; none for a state without a place for it.
    virtual std::optional<double> stripX(const CameraView& tile) const = 0;
    // A tile is leaving full screen.
    virtual void tileWillLeaveFullscreen() = 0;
    // A tile came back to its place in the strip.
    virtual void tileDidReturnToStrip() = 0;
    // A tile was put back at the strip's start, the strip's state having no place for it.
    virtual void tileWasResetIntoStrip() = 0;
};

// Where the call strip's video tiles lie: in the strip, enlarged over the panel (in the panel's
// superview, just above the panel) or full screen over that superview, and the animated moves
// between those places. A tap on a tile enlarges it or brings it back. Main queue only; made by
// std::make_shared, as the tiles' taps hold it weakly.
class VideoTilePlacement : public std::enable_shared_from_this<VideoTilePlacement> {
public:
    static constexpr double moveDuration = 0.3;  // seconds
    // Layout, in points.
    static constexpr double enlargedInset = 8.0;  // an enlarged tile's margin inside the panel
    static constexpr double enlargedCornerRadius = 16.0;
    static constexpr double stripCornerRadius = 8.0;

    // The tiles of `strip`, a view of the panel `container`; none is enlarged without a panel.
    VideoTilePlacement(std::weak_ptr<QuorvanePlatform::View> strip, std::weak_ptr<QuorvanePlatform::View> container,
                       std::weak_ptr<VideoTilePlacementDelegate> delegate);

    // A square tile of the strip's height for the strip, which a tap enlarges or brings back.
    std::shared_ptr<CameraView> makeTile();
    // The tiles' one-tap action; a tap in full screen is ignored.
    void tileTapped(QuorvanePlatform::GestureRecognizer& recognizer);
    // Enlarges a tile of the strip, or brings an enlarged one back.
    void toggleExpanded(const std::shared_ptr<CameraView>& tile);
    void expandTile(const std::shared_ptr<CameraView>& tile);
    // Between enlarged and full screen.
    void setFullscreen(bool fullscreen, const std::shared_ptr<CameraView>& tile);
    // Puts a tile that lies over the panel back into the strip.
    void bringBack(const std::shared_ptr<CameraView>& tile, bool animated);

private:
    void resetIntoStrip(QuorvanePlatform::View& strip, const std::shared_ptr<CameraView>& tile,
                        const std::shared_ptr<QuorvanePlatform::View>& snapshot);

    std::weak_ptr<QuorvanePlatform::View> strip_;
    std::weak_ptr<QuorvanePlatform::View> container_;
    std::weak_ptr<VideoTilePlacementDelegate> delegate_;
};

}  // namespace QuorvaneSDK
