/*
 * Turns each alert kind into translated content with a visitor. It then builds an alert controller
 * and presents it from the topmost presented controller of the first window. Alerts start on the
 * main queue, and a call from another thread is sent there first.
 */
#include "QuorvaneSDK/UI/AlertType.h"

#include <memory>

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"

namespace QuorvaneSDK {
namespace {

std::string localized(std::string_view text) { return QuorvanePlatform::Bundle::main().localizedString(text); }

struct ContentOf {
    AlertContent operator()(const AlertType::MicrophoneDisabled&) const {
        return {localized("Microphone Disabled"),
                localized("Microphone access is disabled. Please enable it in Settings."), localized("Accept"), nullptr,
                std::nullopt};
    }
    AlertContent operator()(const AlertType::CameraDisabled&) const {
        return {localized("Camera Disabled"), localized("Camera access is disabled. Please enable it in Settings."),
                localized("Accept"), nullptr, std::nullopt};
    }
    // Sets both an action and a secondary title, so show gives this alert two buttons.
    AlertContent operator()(const AlertType::EndCoBrowse& endCoBrowse) const {
        return {std::nullopt, localized("Are you sure you want to end the CoBrowse Session?"), localized("Disconnect"),
                endCoBrowse.onDisconnect, localized("Cancel")};
    }
};

// The controller at the end of the presentation chain of the first window's root, or nothing
// (with the reason logged).
std::shared_ptr<QuorvanePlatform::ViewController> alertPresenter() {
    auto scenes = QuorvanePlatform::Application::shared().connectedScenes();
    // Only the first connected scene is looked at; if that scene is not a window scene, no alert
    // is shown.
    auto* scene = scenes.empty() ? nullptr : dynamic_cast<QuorvanePlatform::WindowScene*>(scenes.front().get());
    if (!scene) {
        QLOG_ERROR("Alert not shown: the application has no window scene");
        return nullptr;
    }
    auto windows = scene->windows();
    if (windows.empty()) {
        QLOG_ERROR("Alert not shown: the window scene has no window");
        return nullptr;
    }
    auto presenter = windows.front()->rootViewController();
    if (!presenter) {
        QLOG_ERROR("Alert not shown: the first window has no root view controller");
        return nullptr;
    }
    while (auto presented = presenter->presentedViewController()) presenter = presented;
    return presenter;
}

void show(AlertContent content) {
    auto presenter = alertPresenter();
    if (!presenter) return;
    auto alert = std::make_shared<QuorvanePlatform::AlertController>(content.title, content.message);
    using Style = QuorvanePlatform::AlertAction::Style;
    // The action decides the layout: the microphone and camera alerts have none and get a single
    // cancel button.
    if (content.primaryAction) {
        alert->addAction({content.primaryButtonTitle, Style::default_, content.primaryAction});
        // The secondary button has no handler of its own.
        alert->addAction({content.secondaryButtonTitle, Style::default_, nullptr});
    } else {
        alert->addAction({content.primaryButtonTitle, Style::cancel, nullptr});
    }
    presenter->present(alert, true);
}

}  // namespace

AlertContent alertContent(const AlertType& type) { return std::visit(ContentOf{}, type.value); }

void presentAlert(const AlertType& type) {
    auto content = alertContent(type);
    auto main = QuorvanePlatform::DispatchQueue::main();
    // Already on the main queue, the alert is built and presented before this returns.
    if (main->isCurrent()) {
        show(std::move(content));
    } else {
        // The content is moved into the closure, and `mutable` lets it be moved on into show.
        main->async([content = std::move(content)]() mutable { show(std::move(content)); });
    }
}

}  // namespace QuorvaneSDK
