#pragma once

#include <memory>
#include <vector>

#include "platform/ui/View.h"

namespace QuorvaneSDK {

// One highlight stroke of the agent through `points`, in the view's own space, with round joins
// and caps. A single point draws nothing. It never catches a touch.
class HighlightView : public QuorvanePlatform::View {
public:
    explicit HighlightView(QuorvanePlatform::Rect frame = {});

    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width);
    QuorvanePlatform::ViewColor highlightColor() const { return highlightColor_; }
    void setHighlightColor(QuorvanePlatform::ViewColor color);
    const std::vector<QuorvanePlatform::Point>& points() const { return points_; }
    void setPoints(std::vector<QuorvanePlatform::Point> points);

    std::shared_ptr<QuorvanePlatform::View> hitTest(QuorvanePlatform::Point point) override;

protected:
    void draw(cairo_t* context) const override;

private:
    double lineWidth_ = 4;
    QuorvanePlatform::ViewColor highlightColor_ = QuorvanePlatform::ViewColor::redColor();
    std::vector<QuorvanePlatform::Point> points_;
};

}  // namespace QuorvaneSDK
