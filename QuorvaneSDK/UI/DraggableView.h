#pragma once

#include <memory>

#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/View.h"

namespace QuorvaneSDK {

// A view the user drags with one finger. It follows the finger freely and, when let go, springs
// back so that its frame lies inside `parentBounds`. Main thread only.
class DraggableView : public QuorvanePlatform::View {
public:
    // A view that takes touches, with its pan gesture attached (which needs a shared owner).
    static std::shared_ptr<DraggableView> make(QuorvanePlatform::Rect frame, QuorvanePlatform::Rect parentBounds);

    const std::shared_ptr<QuorvanePlatform::PanGestureRecognizer>& panGesture() const { return panGesture_; }
    // The area, in the superview's space, the view's frame must stay inside.
    QuorvanePlatform::Rect parentBounds() const { return parentBounds_; }
    void setParentBounds(QuorvanePlatform::Rect bounds) { parentBounds_ = bounds; }
    // How long the spring back takes, in seconds.
    double animationSpeed() const { return animationSpeed_; }
    void setAnimationSpeed(double seconds) { animationSpeed_ = seconds; }

    // The centre that puts the frame inside `parentBounds`, moving it as little as it can. A view
    // wider (or taller) than the area is aligned with its left (top) edge.
    QuorvanePlatform::Point clampedCenter() const;
    // The pan gesture's action: follows the finger, and springs back inside when it is lifted.
    void draggedView(QuorvanePlatform::GestureRecognizer& recognizer);

protected:
    DraggableView(QuorvanePlatform::Rect frame, QuorvanePlatform::Rect parentBounds);
    // Attaches the pan gesture; run once a shared pointer owns the view.
    void attachPanGesture();

private:
    std::shared_ptr<QuorvanePlatform::PanGestureRecognizer> panGesture_;
    QuorvanePlatform::Rect parentBounds_;
    double animationSpeed_ = 0.3;
};

}  // namespace QuorvaneSDK
