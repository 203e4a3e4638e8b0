/*
 * Moves video tiles between the strip, an enlarged spot over the panel and full screen, with
 * animation. makeTile builds strip-sized tiles whose tap reaches tileTapped and then
 * toggleExpanded, which chooses expandTile or bringBack from the tile's current superview; that
 * superview is the only record of where a tile lies. Each animated move adds a snapshot over the
 * tile and removes it in the completion. The completions hold the strip, the tile and the delegate
 * weakly, and set isExpanded from where the tile ended up. bringBack falls back to resetIntoStrip
 * when the delegate gives no x.
 */
#include "QuorvaneSDK/UI/VideoTilePlacement.h"

#include <algorithm>

#include "platform/foundation/Log.h"

namespace QuorvaneSDK {

namespace {

constexpr auto flexibleSize =
    QuorvanePlatform::AutoresizingMask::flexibleWidth | QuorvanePlatform::AutoresizingMask::flexibleHeight;

// The strip's height is its bounds' maxY. A strip that is gone gives 0, so a tile made then is 0
// by 0.
double heightOf(const std::shared_ptr<QuorvanePlatform::View>& strip) { return strip ? strip->bounds().maxY() : 0; }

// The geometry of an enlarged tile over the panel, in the panel's superview.
QuorvanePlatform::Rect enlargedFrame(const QuorvanePlatform::View& container) {
    auto panel = container.frame();
    // The result is a square as wide as the panel less the inset on each side, centred on the
    // panel and resting one inset above its bottom. For a panel at x 0, 390 wide with maxY 800:
    // side 374, origin (8, 418).
    double side = panel.width() - 2 * VideoTilePlacement::enlargedInset;
    return {{panel.midX() - side / 2, panel.maxY() - VideoTilePlacement::enlargedInset - side}, {side, side}};
}

// A picture of the tile over its live content while it moves.
std::shared_ptr<QuorvanePlatform::View> snapshotOnTop(QuorvanePlatform::View& tile) {
    // The snapshot fills the tile's bounds and resizes with it, so it covers the live content
    // while the frame animates.
    auto snapshot = tile.snapshotView();
    snapshot->setFrame(tile.bounds());
    snapshot->setAutoresizingMask(flexibleSize);
    tile.addSubview(snapshot);
    return snapshot;
}

}  // namespace

VideoTilePlacement::VideoTilePlacement(std::weak_ptr<QuorvanePlatform::View> strip,
                                       std::weak_ptr<QuorvanePlatform::View> container,
                                       std::weak_ptr<VideoTilePlacementDelegate> delegate)
    : strip_(std::move(strip)), container_(std::move(container)), delegate_(std::move(delegate)) {}

std::shared_ptr<CameraView> VideoTilePlacement::makeTile() {
    double h = heightOf(strip_.lock());
    auto tile = CameraView::make({{0, 0}, {h, h}});
    tile->layer().setCornerRadius(stripCornerRadius);
    tile->setClipsToBounds(true);
    tile->setAutoresizingMask(flexibleSize);
    tile->setUserInteractionEnabled(true);
    auto tap = std::make_shared<QuorvanePlatform::TapGestureRecognizer>();
    // shared_from_this needs this object to be owned by a std::shared_ptr already when makeTile
    // runs.
    tap->addTarget(shared_from_this(), &VideoTilePlacement::tileTapped);
    tile->addGestureRecognizer(tap);
    return tile;
}

void VideoTilePlacement::tileTapped(QuorvanePlatform::GestureRecognizer& recognizer) {
    // A tap on a view that is not a CameraView does nothing. So does a tap on a tile in
    // full-screen mode.
    auto tile = std::dynamic_pointer_cast<CameraView>(recognizer.view());
    if (!tile || tile->videoViewFullscreenMode()) return;
    toggleExpanded(tile);
}

void VideoTilePlacement::toggleExpanded(const std::shared_ptr<CameraView>& tile) {
    // A tile in the strip is enlarged. A tile in the panel's superview is brought back, animated.
    // A tile anywhere else is left alone.
    auto place = tile->superview();
    auto strip = strip_.lock();
    if (strip && place == strip) {
        expandTile(tile);
        return;
    }
    auto container = container_.lock();
    auto host = container ? container->superview() : nullptr;
    if (place == host) bringBack(tile, true);
}

void VideoTilePlacement::expandTile(const std::shared_ptr<CameraView>& tile) {
    auto container = container_.lock();
    auto strip = strip_.lock();
    // Only a tile that is still in the strip can be enlarged, so a second call during the move
    // does nothing.
    if (!container || !strip || tile->superview() != strip) return;
    auto host = container->superview();
    if (!host) return;
    // The tile's frame is converted into the host's coordinates, so it starts where it appeared in
    // the strip. If the conversion fails, the unconverted frame is used.
    auto converted = strip->convert(tile->frame(), *host).value_or(tile->frame());
    // Just above the panel, whatever else lies in its superview.
    const auto& siblings = host->subviews();
    auto panelAt = std::find(siblings.begin(), siblings.end(), container);
    host->insertSubview(tile, static_cast<std::size_t>(panelAt - siblings.begin()) + 1);
    tile->setFrame(converted);
    auto snapshot = snapshotOnTop(*tile);
    auto enlarged = enlargedFrame(*container);
    QuorvanePlatform::View::animate(
        moveDuration,
        [tile, enlarged] {
        tile->setFrame(enlarged);
        tile->layer().setCornerRadius(enlargedCornerRadius);
        },
        [weakStrip = strip_, weakTile = std::weak_ptr(tile), snapshot](bool) {
        snapshot->removeFromSuperview();
        auto tile = weakTile.lock();
        auto strip = weakStrip.lock();
        // This reads where the tile is now, so a tile put back in the meantime is marked not
        // expanded. A strip that is gone counts as expanded.
        if (tile) tile->setIsExpanded(!strip || tile->superview() != strip);
    });
}

void VideoTilePlacement::setFullscreen(bool fullscreen, const std::shared_ptr<CameraView>& tile) {
    auto container = container_.lock();
    auto place = tile->superview();
    // With no panel or no superview nothing moves, and the delegate is not told.
    if (!container || !place) return;
    if (!fullscreen) {
        if (auto delegate = delegate_.lock()) delegate->tileWillLeaveFullscreen();
    }
    auto enlarged = enlargedFrame(*container);
    QuorvanePlatform::View::animate(moveDuration, [tile, place, fullscreen, enlarged] {
        // Full screen fills the tile's superview with square corners. Leaving full screen returns
        // the tile to the enlarged frame.
        tile->setFrame(fullscreen ? place->bounds() : enlarged);
        tile->layer().setCornerRadius(fullscreen ? 0 : enlargedCornerRadius);
        tile->setVideoViewFullscreenMode(fullscreen);
    });
    tile->applyFullscreenMode();
}

void VideoTilePlacement::bringBack(const std::shared_ptr<CameraView>& tile, bool animated) {
    auto container = container_.lock();
    auto host = container ? container->superview() : nullptr;
    auto place = tile->superview();
    auto strip = strip_.lock();
    // Only a tile lying in the panel's superview comes back. Without a strip, nothing happens.
    if (!strip || place != host) return;
    auto snapshot = snapshotOnTop(*tile);
    auto delegate = delegate_.lock();
    auto x = delegate ? delegate->stripX(*tile) : std::nullopt;
    // With no delegate, or no place in the strip's state, the tile is put back at the strip's
    // start without animation.
    if (!x) {
        resetIntoStrip(*strip, tile, snapshot);
        return;
    }
    double h = heightOf(strip);
    QuorvanePlatform::Rect inStrip{{*x, 0}, {h, h}};
    // The flags are cleared before the move, so the tile already shows as not enlarged and not
    // full screen while it animates.
    tile->setIsExpanded(false);
    tile->setVideoViewFullscreenMode(false);
    tile->applyFullscreenMode();
    // The strip frame is converted into the tile's current superview, because the tile animates
    // there before it is re-parented.
    auto target = place ? strip->convert(inStrip, *place).value_or(inStrip) : inStrip;
    QuorvanePlatform::View::animate(
        animated ? moveDuration : 0,
        [tile, target] {
        tile->setFrame(target);
        tile->layer().setCornerRadius(stripCornerRadius);
        },
        [weakStrip = strip_, weakDelegate = delegate_, weakTile = std::weak_ptr(tile), snapshot,
         inStrip](bool finished) {
        snapshot->removeFromSuperview();
        auto strip = weakStrip.lock();
        auto tile = weakTile.lock();
        if (!strip || !tile) return;
        // Only a finished move puts the tile into the strip. An interrupted one leaves the tile in
        // the host, and isExpanded stays true.
        if (finished) {
            strip->addSubview(tile);
            tile->setFrame(inStrip);
            if (auto delegate = weakDelegate.lock()) delegate->tileDidReturnToStrip();
        }
        tile->setIsExpanded(tile->superview() != strip);
    });
}

void VideoTilePlacement::resetIntoStrip(QuorvanePlatform::View& strip, const std::shared_ptr<CameraView>& tile,
                                        const std::shared_ptr<QuorvanePlatform::View>& snapshot) {
    QLOG_ERROR("undefined state, forcing reset");
    snapshot->removeFromSuperview();
    // The tile goes to x 0 at the strip's height, with every flag cleared.
    double h = strip.bounds().maxY();
    strip.addSubview(tile);
    tile->setFrame({{0, 0}, {h, h}});
    tile->layer().setCornerRadius(stripCornerRadius);
    tile->setIsExpanded(false);
    tile->setVideoViewFullscreenMode(false);
    tile->applyFullscreenMode();
    if (auto delegate = delegate_.lock()) delegate->tileWasResetIntoStrip();
}

}  // namespace QuorvaneSDK
