#pragma once

#include <optional>

#include "platform/ui/View.h"
#include "platform/ui/ViewImage.h"

namespace QuorvanePlatform {

// Shows one image, placed in the bounds by the view's content mode.
class ImageView : public View {
public:
    using View::View;
    explicit ImageView(std::optional<ViewImage> image);

    const std::optional<ViewImage>& image() const { return image_; }
    void setImage(std::optional<ViewImage> image) { image_ = std::move(image); }

    // The image's size.
    Size sizeThatFits(Size size) const override;

protected:
    void draw(cairo_t* context) const override;

private:
    std::optional<ViewImage> image_;
};

}  // namespace QuorvanePlatform
