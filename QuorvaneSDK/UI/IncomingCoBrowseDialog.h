#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QuorvaneSDK/UI/IncomingCoBrowseInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

namespace QuorvaneSDK {

// The card that asks the user to accept an agent's co-browse invitation: the agent's name, the
// Cancel and Accept buttons, the privacy notice (the organisation's own text in place of the
// default) with an optional link to its privacy policy, and the branding line. It fills the
// screen it is presented on and centres the card, 30 points from the sides. The first answer
// is the only one: later taps on either button do nothing. It never dismisses itself. The
// texts are looked up in the host's main bundle, the text itself being the key.
class IncomingCoBrowseDialog : public QuorvanePlatform::View {
public:
    // Centred text, wrapped at spaces to the view's width.
    class TextBlock : public QuorvanePlatform::View {
    public:
        TextBlock(std::string text, QuorvanePlatform::Font font);

        const std::string& text() const { return text_; }
        const QuorvanePlatform::Font& font() const { return font_; }
        // The lines the text takes in `width`.
        std::vector<std::string> lines(double width) const;
        // The height of the lines in `size`'s width; the width is kept.
        QuorvanePlatform::Size sizeThatFits(QuorvanePlatform::Size size) const override;

    protected:
        void draw(cairo_t* context) const override;

    private:
        std::string text_;
        QuorvanePlatform::Font font_;
    };

private:
    struct MadeByMake {};

public:
    // The dialog with its card in place (a view joins its superview only once it is shared).
    static std::shared_ptr<IncomingCoBrowseDialog> make(IncomingCoBrowseInfo info);
    IncomingCoBrowseDialog(MadeByMake, IncomingCoBrowseInfo info);

    const IncomingCoBrowseInfo& info() const;

    std::shared_ptr<TextBlock> titleView() const { return title_; }
    std::shared_ptr<QuorvanePlatform::Button> cancelButton() const { return cancel_; }
    std::shared_ptr<QuorvanePlatform::Button> acceptButton() const { return accept_; }
    std::shared_ptr<TextBlock> noticeView() const { return notice_; }
    // Nothing unless the privacy address is a web address.
    std::shared_ptr<QuorvanePlatform::Button> privacyLink() const { return privacyLink_; }
    std::shared_ptr<QuorvanePlatform::Label> brandingView() const { return branding_; }
    // The card, in the dialog's space.
    std::shared_ptr<QuorvanePlatform::View> cardView() const { return card_; }

protected:
    void layoutSubviews() override;
    // The card's shadow.
    void draw(cairo_t* context) const override;

private:
    struct Answer;

    std::shared_ptr<Answer> answer_;
    std::shared_ptr<QuorvanePlatform::View> card_;
    std::shared_ptr<TextBlock> title_;
    std::shared_ptr<QuorvanePlatform::Button> cancel_;
    std::shared_ptr<QuorvanePlatform::Button> accept_;
    std::shared_ptr<TextBlock> notice_;
    std::shared_ptr<QuorvanePlatform::Button> privacyLink_;
    std::shared_ptr<QuorvanePlatform::ImageView> eye_;
    std::shared_ptr<QuorvanePlatform::Label> branding_;
};

// A controller that shows the dialog for `info`, for the overlay to present.
std::shared_ptr<QuorvanePlatform::ViewController> makeIncomingCoBrowseDialogController(IncomingCoBrowseInfo info);

}  // namespace QuorvaneSDK
