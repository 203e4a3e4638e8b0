/*
 * Wraps host content in a view that answers each redaction notification by adding its own frame,
 * in its window's coordinates, to the shared redaction list. make builds the content and registers
 * the observer, and the destructor removes the observer.
 */
#include "QuorvaneSDK/Capture/DataRedaction.h"

#include "QuorvaneSDK/Capture/DataRedactionEditor.h"
#include "platform/ui/Window.h"

namespace QuorvaneSDK {

DataRedaction::DataRedaction(Content content) : content_(std::move(content)) {}

std::shared_ptr<DataRedaction> DataRedaction::make(Content content) {
    std::shared_ptr<DataRedaction> view(new DataRedaction(std::move(content)));
    // A null builder or a null view from it leaves the container empty, with no frame set.
    if (auto built = view->content_ ? view->content_() : nullptr) {
        view->setFrame({{0, 0}, built->frame().size});
        built->setFrame({{0, 0}, built->frame().size});
        view->addSubview(built);
    }
    // The callback holds only a weak reference, so the registration never keeps the view alive,
    // and after the view is destroyed the callback does nothing.
    std::weak_ptr<DataRedaction> weakView = view;
    view->observer_ = QuorvanePlatform::NotificationCenter::defaultCenter().addObserver(
        quorvaneUpdateDataRedaction, [weakView](const QuorvanePlatform::Notification&) {
            if (auto view = weakView.lock()) view->reportFrame();
        });
    return view;
}

DataRedaction::~DataRedaction() { QuorvanePlatform::NotificationCenter::defaultCenter().removeObserver(observer_); }

void DataRedaction::reportFrame() const {
    auto window = this->window();
    if (!window) return;
    if (auto frame = convert(bounds(), *window)) {
        DataRedactionEditor::appendRedactions({{DataRedactionInformation::SourceType::SwiftUI, *frame}});
    }
}

}  // namespace QuorvaneSDK
