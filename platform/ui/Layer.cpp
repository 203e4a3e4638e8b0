/*
 * Keeps a tree of layers in which each layer owns its sublayers through shared pointers and points
 * back to its superlayer through a raw pointer, and these methods keep the two in step. Drawing
 * walks the tree depth first, each sublayer translated to its frame's origin.
 */
#include "platform/ui/Layer.h"

#include <cairo.h>
#include <algorithm>
#include <utility>

#include "platform/ui/Animator.h"
#include "platform/ui/View.h"

namespace QuorvanePlatform {

Layer::~Layer() {
    // Sublayers may outlive this layer through other owners, so their back pointers are cleared
    // rather than left dangling.
    for (const auto& sublayer : sublayers_) sublayer->superlayer_ = nullptr;
}

void Layer::setCornerRadius(double radius) {
    if (view_) Animator::noteChange(*view_);
    cornerRadius_ = radius;
}

void Layer::addSublayer(const std::shared_ptr<Layer>& layer) {
    if (!layer || layer.get() == this || layer->view_) return;
    // The copy keeps the layer alive even when `layer` refers to the old parent's own entry, which
    // removeFromSuperlayer erases.
    auto keep = layer;
    keep->removeFromSuperlayer();
    keep->superlayer_ = this;
    sublayers_.push_back(std::move(keep));
}

void Layer::removeFromSuperlayer() {
    auto* parent = std::exchange(superlayer_, nullptr);
    if (!parent) return;
    std::erase_if(parent->sublayers_, [this](const auto& held) { return held.get() == this; });
}

void Layer::removeAllAnimations() {
    if (view_) ++view_->interruptions_;
}

void Layer::draw(cairo_t*) const {}

void Layer::drawTree(cairo_t* context) const {
    for (const auto& sublayer : sublayers_) {
        cairo_save(context);
        cairo_translate(context, sublayer->frame_.minX(), sublayer->frame_.minY());
        sublayer->draw(context);
        sublayer->drawTree(context);
        cairo_restore(context);
    }
}

}  // namespace QuorvanePlatform
