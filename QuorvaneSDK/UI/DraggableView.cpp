/*
 * Moves a view with a pan gesture and, when the drag ends, animates it back inside its parent
 * area. make wraps the view in a shared pointer before attaching the gesture, because the
 * gesture's target comes from shared_from_this. Each gesture callback adds the finger's movement
 * to the centre and resets the translation. The clamp is worked out only in the ended state.
 */
#include "QuorvaneSDK/UI/DraggableView.h"

namespace QuorvaneSDK {

std::shared_ptr<DraggableView> DraggableView::make(QuorvanePlatform::Rect frame, QuorvanePlatform::Rect parentBounds) {
    auto view = std::shared_ptr<DraggableView>(new DraggableView(frame, parentBounds));
    view->attachPanGesture();
    return view;
}

DraggableView::DraggableView(QuorvanePlatform::Rect frame, QuorvanePlatform::Rect parentBounds)
    : View(frame),
      panGesture_(std::make_shared<QuorvanePlatform::PanGestureRecognizer>()),
      parentBounds_(parentBounds) {
    setUserInteractionEnabled(true);
}

void DraggableView::attachPanGesture() {
    panGesture_->addTarget(std::static_pointer_cast<DraggableView>(shared_from_this()), &DraggableView::draggedView);
    addGestureRecognizer(panGesture_);
}

QuorvanePlatform::Point DraggableView::clampedCenter() const {
    auto [cx, cy] = center();
    double w = bounds().width();
    double h = bounds().height();
    const auto& area = parentBounds_;
    // Take an area from 0 to 100 and a 40-wide view centred at 90. Its right edge at 110 passes
    // 100, so the centre becomes 80.
    if (cx - w / 2 < area.minX()) {
        cx = area.minX() + w / 2;
    } else if (area.maxX() < cx + w / 2) {
        cx = area.maxX() - w / 2;
    }
    if (cy - h / 2 < area.minY()) {
        cy = area.minY() + h / 2;
    } else if (area.maxY() < cy + h / 2) {
        cy = area.maxY() - h / 2;
    }
    return {cx, cy};
}

void DraggableView::draggedView(QuorvanePlatform::GestureRecognizer& recognizer) {
    auto* pan = dynamic_cast<QuorvanePlatform::PanGestureRecognizer*>(&recognizer);
    auto view = recognizer.view();
    if (!pan || !view) return;
    auto parent = superview();
    auto translation = pan->translation(parent.get());
    auto moved = view->center();
    view->setCenter({moved.x + translation.x, moved.y + translation.y});
    // Resetting makes the next callback carry only the movement since this one. Otherwise the
    // whole drag would be added again each time.
    pan->setTranslation({}, parent.get());

    if (recognizer.state() != QuorvanePlatform::GestureRecognizer::State::ended) return;
    auto clamped = clampedCenter();
    // No animation runs when the view already lies inside.
    if (clamped == center()) return;
    std::weak_ptr<View> weak = weak_from_this();
    animate(animationSpeed_, [weak, clamped] {
        if (auto self = weak.lock()) self->setCenter(clamped);
    });
}

}  // namespace QuorvaneSDK
