#pragma once

#include <memory>
#include <vector>

#include "platform/View.h"

namespace QuorvaneSDK {

// One highlight stroke of the agent through `points`, in the view's own space, with round joins
// and caps. A single point draws nothing. It never catches a touch.
class HighlightView : public platform::View {
public:
    explicit HighlightView(platform::Rect frame = {});

    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width);
    platform::ViewColor highlightColor() const { return highlightColor_; }
    void setHighlightColor(platform::ViewColor color);
    const std::vector<platform::Point>& points() const { return points_; }
    void setPoints(std::vector<platform::Point> points);

    std::shared_ptr<platform::View> hitTest(platform::Point point) override;

protected:
    void draw(cairo_t* context) const override;

private:
    double lineWidth_ = 4;
    platform::ViewColor highlightColor_ = platform::ViewColor::redColor();
    std::vector<platform::Point> points_;
};

}  // namespace QuorvaneSDK
