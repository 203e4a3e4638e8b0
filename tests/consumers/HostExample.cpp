// A host's life with the SDK, on its main thread (the one that runs RunLoop::main()): the user's
// configuration, a delegate, a view kept out of captures, start(), stop() and the shutdown.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

#include "QuorvaneSDK/QuorvaneSDK.h"
#include "platform/QuorvanePlatform.h"

using namespace QuorvaneSDK;
using namespace QuorvanePlatform;

// Called on the main queue.
class HostDelegate final : public QuorvaneCoreDelegate {
    void quorvaneCore(QuorvaneCore&, const CoBrowsingInvitation&) override {}  // the SDK shows its own dialog
    void quorvaneCore(QuorvaneCore&, std::optional<std::int64_t> position) override {
        if (position) std::printf("place in the queue: %lld\n", static_cast<long long>(*position));
    }
    void quorvaneCoreCoBrowseRequestCanceledByAgent(QuorvaneCore&) override { std::puts("the agent cancelled"); }
};

int main() {
    // A host names its organisation first:
    //     Bundle::main().setInfoDictionary(InfoDictionary{{"QuorvaneSDKOrganisationId", "<id>"}});
    // This one does not, so that start() fails at once, without a network.
    auto core = QuorvaneCore::make(QuorvaneConfig("user-42", "Sam", "sam@example.org", std::nullopt, std::nullopt,
                                                  "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"));
    auto delegate = std::make_shared<HostDelegate>();
    core->setDelegate(delegate);  // held weakly
    std::optional<QuorvaneError> failure;
    core->setOnError([&failure](QuorvaneError error) {  // on a task thread: back to the main queue
        DispatchQueue::main()->async([&failure, error] {
            failure = error;
            RunLoop::main().stop();
        });
    });

    // The host's window, in the scene whose windows the SDK captures.
    auto window = std::make_shared<Window>(Rect{{0, 0}, {390, 844}});
    auto cardNumber = std::make_shared<View>(Rect{{24, 700}, {342, 56}});
    cardNumber->setTag(DataRedactionTag);  // painted over in every capture the agent receives
    window->addSubview(cardNumber);
    auto scene = std::make_shared<WindowScene>();
    scene->addWindow(window);
    Application::shared().connectScene(scene);

    core->start();
    RunLoop::main().run();  // the host's main loop; here until the start's error stops it
    std::printf("start failed: %s\n", failure ? failure->what() : "no");

    // The shutdown, in this order: stop the SDK, let go of it, keep the main loop running until
    // its queued work has released it, close the host's windows, and end the task pool last.
    core->stop();
    std::weak_ptr<QuorvaneCore> released = core;
    core.reset();
    while (!released.expired()) RunLoop::main().runFor(std::chrono::milliseconds(10));
    Application::shared().disconnectScene(*scene);
    Task::shutdown();
    return failure == QuorvaneError::errorWhileRegistering ? 0 : 1;
}
