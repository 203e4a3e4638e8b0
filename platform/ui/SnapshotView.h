#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace QuorvanePlatform {

class Image;

// A stand-in for a view at the moment it was taken: it draws the image then rendered of it.
class SnapshotView : public View {
public:
    SnapshotView(Rect frame, std::shared_ptr<const Image> image) : View(frame), image_(std::move(image)) {}

    std::shared_ptr<const Image> image() const { return image_; }

protected:
    void draw(cairo_t* context) const override;

private:
    std::shared_ptr<const Image> image_;
};

}  // namespace QuorvanePlatform
