#pragma once

#include <optional>
#include <utility>

#include "platform/call/VideoTrack.h"
#include "platform/ui/View.h"

namespace QuorvanePlatform {

// Shows a call participant's video track. The stand-in draws no picture: its area is filled dark,
// as a video is before its first frame.
class VideoView : public View {
public:
    // How the picture meets the view: `fill` covers the view and crops, `fit` shows it whole.
    enum class VideoScaleMode { fill, fit };

    using View::View;

    const std::optional<VideoTrack>& track() const { return track_; }
    void setTrack(std::optional<VideoTrack> track) { track_ = std::move(track); }
    VideoScaleMode videoScaleMode() const { return videoScaleMode_; }
    void setVideoScaleMode(VideoScaleMode mode) { videoScaleMode_ = mode; }

protected:
    void draw(cairo_t* context) const override;

private:
    std::optional<VideoTrack> track_;
    VideoScaleMode videoScaleMode_ = VideoScaleMode::fill;
};

}  // namespace QuorvanePlatform
