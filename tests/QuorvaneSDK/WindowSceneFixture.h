#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "QuorvaneSDK/Capture/DataRedactionEditor.h"
#include "QuorvaneSDK/Capture/Screen.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

namespace QuorvaneSDKTests {

// The application's first scene, a window scene that the test fills, at a screen scale of 3,
// with an empty shared redaction list; all put back afterwards.
class WindowSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        application.connectScene(scene);
        application.setScreenScale(3);
        QuorvaneSDK::DataRedactionEditor::removeAllRedactions();
    }
    void TearDown() override {
        application.disconnectScene(*scene);
        application.setScreenScale(1);
        QuorvaneSDK::DataRedactionEditor::removeAllRedactions();
    }

    // A window of the scene, at the top left, whose root view (when it has one) fills it. The
    // test holds it in `windows`.
    std::shared_ptr<QuorvanePlatform::Window> addWindow(QuorvanePlatform::Size size, double level = 0,
                                                        bool withRootView = true) {
        auto window = std::make_shared<QuorvanePlatform::Window>(QuorvanePlatform::Rect{{0, 0}, size});
        window->setWindowLevel(level);
        if (withRootView) {
            auto root = std::make_shared<QuorvanePlatform::View>();
            root->setBackgroundColor(QuorvanePlatform::ViewColor{1, 1, 1, 1});
            window->setRootView(root);
        }
        scene->addWindow(window);
        windows.push_back(window);
        return window;
    }

    QuorvanePlatform::Application& application = QuorvanePlatform::Application::shared();
    std::shared_ptr<QuorvanePlatform::WindowScene> scene = std::make_shared<QuorvanePlatform::WindowScene>();
    std::vector<std::shared_ptr<QuorvanePlatform::Window>> windows;
    QuorvaneSDK::Screen screen;
};

}  // namespace QuorvaneSDKTests
