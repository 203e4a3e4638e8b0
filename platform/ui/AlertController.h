#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ViewController.h"

namespace QuorvanePlatform {

// One button of an alert.
struct AlertAction {
    enum class Style { default_, cancel, destructive };

    std::optional<std::string> title;
    Style style = Style::default_;
    std::function<void()> handler;
};

// A modal message with a title, a text and buttons. Shown with ViewController::present; a
// button dismisses the alert and then runs its action's handler.
class AlertController : public ViewController {
public:
    enum class Style { alert, actionSheet };

    AlertController(std::optional<std::string> title, std::optional<std::string> message,
                    Style preferredStyle = Style::alert);

    const std::optional<std::string>& title() const { return title_; }
    const std::optional<std::string>& message() const { return message_; }
    Style preferredStyle() const { return preferredStyle_; }
    const std::vector<AlertAction>& actions() const { return actions_; }
    // Buttons appear in the order their actions were added.
    void addAction(AlertAction action);

    // What a tap on the button of action `index` does: dismisses the alert, then runs the
    // handler. False when there is no such action.
    bool tapAction(std::size_t index);
    // The same for the first action with this title.
    bool tapAction(std::string_view title);

protected:
    std::shared_ptr<View> loadView() override;

private:
    std::optional<std::string> title_;
    std::optional<std::string> message_;
    Style preferredStyle_;
    std::vector<AlertAction> actions_;
};

}  // namespace QuorvanePlatform
