/*
 * Builds the view of a modal alert and carries out its button taps. The controller stores the
 * title, message and actions. loadView turns them into a dimmed AlertView holding a card with two
 * centred labels and one button per action. Each button's touch-up goes back through tapAction by
 * index. tapAction dismisses the alert before running the handler, and the title overload finds an
 * index and defers to it.
 */
#include "platform/ui/AlertController.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace QuorvanePlatform {
namespace {

// Card geometry in points: the card is 270 wide, with 16 of margin and 44-point button rows.
constexpr double cardWidth = 270;
constexpr double cardPadding = 16;
constexpr double buttonHeight = 44;

// The dimmed screen with the alert's card in its middle: title, message, then the buttons side
// by side when there are two, one under the other otherwise.
class AlertView : public View {
public:
    std::shared_ptr<View> card = std::make_shared<View>();
    std::shared_ptr<Label> title = std::make_shared<Label>();
    std::shared_ptr<Label> message = std::make_shared<Label>();
    std::vector<std::shared_ptr<Button>> buttons;

protected:
    void layoutSubviews() override {
        // Both labels get a frame even when empty, but only a label with text moves y down by its
        // line height plus 4.
        double y = cardPadding;
        for (const auto& label : {title, message}) {
            label->setFrame({{cardPadding, y}, {cardWidth - 2 * cardPadding, label->font().lineHeight()}});
            if (!label->text().empty()) y += label->font().lineHeight() + 4;
        }
        // Together with the 4 added after a shown label, this leaves cardPadding below the text;
        // with no text at all y becomes 16 + 12 = 28.
        y += cardPadding - 4;
        // Two buttons share one row at half the card width each; any other count stacks full-width
        // rows, so three buttons start at y, y+44 and y+88 and the card grows by 132.
        bool sideBySide = buttons.size() == 2;
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            if (sideBySide) {
                buttons[index]->setFrame({{cardWidth / 2 * double(index), y}, {cardWidth / 2, buttonHeight}});
            } else {
                buttons[index]->setFrame({{0, y + buttonHeight * double(index)}, {cardWidth, buttonHeight}});
            }
        }
        y += sideBySide ? buttonHeight : buttonHeight * double(buttons.size());
        Rect area = bounds();
        // The card is centred in the view, with its height equal to the total y laid out above.
        card->setFrame({{area.midX() - cardWidth / 2, area.midY() - y / 2}, {cardWidth, y}});
    }
};

}  // namespace

AlertController::AlertController(std::optional<std::string> title, std::optional<std::string> message,
                                 Style preferredStyle)
    : title_(std::move(title)), message_(std::move(message)), preferredStyle_(preferredStyle) {
    setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
}

void AlertController::addAction(AlertAction action) { actions_.push_back(std::move(action)); }

bool AlertController::tapAction(std::size_t index) {
    // An out-of-range index returns false without dismissing.
    if (index >= actions_.size()) return false;
    // Held: dismissing may release the last other reference to the alert.
    auto self = shared_from_this();
    // Copied out so the call does not rely on actions_ staying unchanged while the handler runs,
    // for example if it adds an action.
    auto handler = actions_[index].handler;
    dismiss(true);
    if (handler) handler();
    return true;
}

bool AlertController::tapAction(std::string_view title) {
    // Actions without a title never match; among duplicate titles the first wins.
    auto found = std::find_if(actions_.begin(), actions_.end(),
                              [&](const AlertAction& action) { return action.title && *action.title == title; });
    if (found == actions_.end()) return false;
    return tapAction(static_cast<std::size_t>(found - actions_.begin()));
}

std::shared_ptr<View> AlertController::loadView() {
    auto view = std::make_shared<AlertView>();
    view->setBackgroundColor(ViewColor::withWhite(0, 0.4));
    view->card->setBackgroundColor(ViewColor::systemGray6());
    view->card->layer().setCornerRadius(14);
    view->card->setClipsToBounds(true);
    view->addSubview(view->card);
    view->title->setText(title_.value_or(""));
    view->title->setFont(Font::boldSystemFont(17));
    view->message->setText(message_.value_or(""));
    view->message->setFont(Font::systemFont(13));
    for (const auto& label : {view->title, view->message}) {
        label->setTextAlignment(TextAlignment::center);
        view->card->addSubview(label);
    }
    // shared_from_this needs the controller to be owned by a shared_ptr. Buttons hold it weakly so
    // the view does not keep its own controller alive, and a tap after the controller is gone does
    // nothing.
    std::weak_ptr<AlertController> weakSelf = std::static_pointer_cast<AlertController>(shared_from_this());
    for (std::size_t index = 0; index < actions_.size(); ++index) {
        const auto& action = actions_[index];
        auto button = std::make_shared<Button>();
        button->setTitle(action.title, ControlState::normal);
        // Destructive actions get red titles and all others blue; cancel differs only by its bold
        // font.
        auto color = action.style == AlertAction::Style::destructive ? ViewColor::redColor() : ViewColor::systemBlue();
        button->setTitleColor(color, ControlState::normal);
        button->setTitleFont(action.style == AlertAction::Style::cancel ? Font::boldSystemFont(17)
                                                                        : Font::systemFont(17));
        // Half-point light gray borders draw the lines between buttons.
        button->layer().setBorderWidth(0.5);
        button->layer().setBorderColor(ViewColor::lightGrayColor());
        button->addTarget(
            [weakSelf, index](Control&) {
            if (auto self = weakSelf.lock()) self->tapAction(index);
            },
            ControlEvent::touchUpInside);
        view->card->addSubview(button);
        view->buttons.push_back(std::move(button));
    }
    return view;
}

}  // namespace QuorvanePlatform
