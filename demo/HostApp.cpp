/*
 * Builds the demo host's interface in the constructor and adds its one window to a new scene
 * connected to the shared application. The root view holds a title bar, an orange card and a white
 * card-number view tagged for redaction, and is set on the window's root controller. A repeating
 * 150 ms main-loop timer then calls moveCard, which cycles the card through ten positions. The
 * destructor cancels that timer before disconnecting the scene, because the timer's callback holds
 * a raw this.
 */
#include "demo/HostApp.h"

#include <chrono>

#include "QuorvaneSDK/Capture/DataRedactionEditor.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/ui/ViewController.h"

namespace QuorvaneDemo {
namespace {

constexpr int cardSteps = 10;
constexpr double cardStepHeight = 50;
constexpr std::chrono::milliseconds cardStepInterval{150};

std::shared_ptr<QuorvanePlatform::View> makeView(QuorvanePlatform::Rect frame, QuorvanePlatform::ViewColor color) {
    auto view = std::make_shared<QuorvanePlatform::View>(frame);
    view->setBackgroundColor(color);
    return view;
}

QuorvanePlatform::Rect cardFrame(int step) {
    // Step 0 puts the card's top at 120 and step 9 at 570, so its 100-point height ends at 670,
    // above the card-number field at 700.
    return {{24, 120 + step * cardStepHeight}, {HostApp::windowSize.width - 48, 100}};
}

}  // namespace

HostApp::HostApp() : window_(std::make_shared<QuorvanePlatform::Window>(QuorvanePlatform::Rect{{0, 0}, windowSize})) {
    auto root = makeView({{0, 0}, windowSize}, {0.92, 0.94, 0.98, 1});
    root->addSubview(makeView({{0, 0}, {windowSize.width, 80}}, {0.12, 0.16, 0.24, 1}));
    card_ = makeView(cardFrame(0), {0.96, 0.51, 0.16, 1});
    root->addSubview(card_);
    auto cardNumber = makeView(cardNumberFrame, {1, 1, 1, 1});
    cardNumber->setTag(QuorvaneSDK::DataRedactionTag);
    root->addSubview(cardNumber);
    // The SDK's alerts are presented over the first window's root view controller.
    auto controller = std::make_shared<QuorvanePlatform::ViewController>();
    controller->setView(root);
    window_->setRootViewController(controller);

    scene_->addWindow(window_);
    application_.connectScene(scene_);
    cardTimer_ = QuorvanePlatform::RunLoop::main().scheduleTimer(cardStepInterval, true, [this] { moveCard(); });
}

HostApp::~HostApp() {
    cardTimer_.cancel();
    application_.disconnectScene(*scene_);
}

void HostApp::moveCard() {
    cardStep_ = (cardStep_ + 1) % cardSteps;
    card_->setFrame(cardFrame(cardStep_));
}

}  // namespace QuorvaneDemo
