#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/Geometry.h"
#include "platform/ui/ViewColor.h"

typedef struct _cairo cairo_t;

namespace QuorvanePlatform {

class View;

// What a view draws beyond its background and content: rounded corners, a border, clipping, and
// layers of its own drawn over the view's content. Each view has one (View::layer()); further
// layers are made with std::make_shared and added as sublayers. Main thread only.
class Layer {
public:
    Layer() = default;
    virtual ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    double cornerRadius() const { return cornerRadius_; }
    // Animatable: inside View::animate it counts as a change of the owning view.
    void setCornerRadius(double radius);
    // Clips the view's content and subviews to its (rounded) bounds.
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks) { masksToBounds_ = masks; }
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width) { borderWidth_ = width; }
    std::optional<ViewColor> borderColor() const { return borderColor_; }
    void setBorderColor(std::optional<ViewColor> color) { borderColor_ = color; }

    // A sublayer's place in its superlayer's space.
    Rect frame() const { return frame_; }
    void setFrame(const Rect& frame) { frame_ = frame; }

    const std::vector<std::shared_ptr<Layer>>& sublayers() const { return sublayers_; }
    // Appends `layer` on top of the other sublayers, taking it from its previous superlayer.
    void addSublayer(const std::shared_ptr<Layer>& layer);
    void removeFromSuperlayer();

    // Ends the animations running on the owning view: their completions report not finished.
    void removeAllAnimations();

    // The view whose layer this is; none for a sublayer.
    View* owningView() const { return view_; }

    // Draws this layer's own content in its own space. Draws nothing by default.
    virtual void draw(cairo_t* context) const;
    // This layer's content and its sublayers, in this layer's space.
    void drawTree(cairo_t* context) const;

private:
    friend class View;

    View* view_ = nullptr;
    Layer* superlayer_ = nullptr;
    double cornerRadius_ = 0;
    bool masksToBounds_ = false;
    double borderWidth_ = 0;
    std::optional<ViewColor> borderColor_;
    Rect frame_;
    std::vector<std::shared_ptr<Layer>> sublayers_;
};

}  // namespace QuorvanePlatform
