#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/ui/ViewController.h"

namespace QuorvanePlatform {

// A controller for a piece of interface described by a model: the model is kept as given, and
// `body` makes the view from it when the view is first needed.
template <typename Model>
class HostingController : public ViewController {
public:
    using Body = std::function<std::shared_ptr<View>(const Model&)>;

    HostingController(Model rootView, Body body) : rootView_(std::move(rootView)), body_(std::move(body)) {}

    const Model& rootView() const { return rootView_; }

protected:
    std::shared_ptr<View> loadView() override {
        auto made = body_ ? body_(rootView_) : nullptr;
        return made ? made : ViewController::loadView();
    }

private:
    Model rootView_;
    Body body_;
};

}  // namespace QuorvanePlatform
