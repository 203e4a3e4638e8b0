#pragma once

#include <functional>
#include <memory>

#include "platform/ui/View.h"

namespace QuorvanePlatform {

enum class ModalPresentationStyle { automatic, fullScreen, overFullScreen };

// Manages one view: makes it when it is first asked for, hears of its layout, and presents other
// controllers over it. Main thread only; make with std::make_shared.
class ViewController : public std::enable_shared_from_this<ViewController> {
public:
    ViewController() = default;
    virtual ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // The view, made by loadView() and followed by viewDidLoad() on first use.
    std::shared_ptr<View> view();
    bool isViewLoaded() const { return view_ != nullptr; }
    // Replaces the view (in the window too, when the old one was a window's root view).
    void setView(std::shared_ptr<View> view);

    virtual void viewDidLoad() {}
    // After each layout pass of the view.
    virtual void viewDidLayoutSubviews() {}

    ModalPresentationStyle modalPresentationStyle() const { return modalPresentationStyle_; }
    void setModalPresentationStyle(ModalPresentationStyle style) { modalPresentationStyle_ = style; }

    std::shared_ptr<ViewController> presentedViewController() const { return presented_; }
    std::shared_ptr<ViewController> presentingViewController() const { return presenting_.lock(); }

    // Shows `controller`'s view over this controller's window, filling it. Refused (with a
    // warning line) while this controller already presents one, when `controller` is presented
    // elsewhere, or when this controller's view is in no window. The completion runs on the main
    // run loop, after 0.3 s when animated.
    void present(std::shared_ptr<ViewController> controller, bool animated, std::function<void()> completion = {});
    // Dismisses what this controller presents (with everything that presents in turn), or, when
    // it presents nothing, this controller from its presenter. The views leave at once; the
    // completion runs as for present().
    void dismiss(bool animated, std::function<void()> completion = {});

protected:
    // Makes the view; a plain view by default.
    virtual std::shared_ptr<View> loadView();

private:
    friend class View;

    void adoptView(const std::shared_ptr<View>& view);
    void removePresentedChain();

    std::shared_ptr<View> view_;
    ModalPresentationStyle modalPresentationStyle_ = ModalPresentationStyle::automatic;
    std::shared_ptr<ViewController> presented_;
    std::weak_ptr<ViewController> presenting_;
};

}  // namespace QuorvanePlatform
