/*
 * Builds the dialog that asks the user to accept or refuse an agent's co-browse request. A centred
 * card holds a wrapped title, Cancel and Accept buttons, a wrapped notice, an optional privacy
 * link and a branding row, with a drawn shadow behind it. make adds the card, and the constructor
 * styles and adds the card's contents. layoutSubviews stacks the rows from the top, then sizes and
 * centres the card to the height they used; draw paints the shadow from that frame. Both buttons
 * share one Answer, so only the first tap calls back.
 */
#include "QuorvaneSDK/UI/IncomingCoBrowseDialog.h"

#include <curl/curl.h>

#include <cairo.h>
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string_view>

#include "QuorvaneSDK/UI/ShownText.h"
#include "platform/foundation/Bundle.h"
#include "platform/ui/Application.h"
#include "platform/ui/HostingController.h"
#include "platform/ui/RoundedRectangle.h"

namespace QuorvaneSDK {
namespace {

constexpr double padding = 16;  // the platform's default padding
constexpr double rowSpacing = 20;
constexpr double stackSpacing = 8;  // the platform's default spacing
constexpr double screenMargin = 30;
constexpr double cardCornerRadius = 12;
constexpr double buttonCornerRadius = 8;
constexpr double shadowRadius = 5;
// The shadow's opacity is split evenly over its rings in draw.
constexpr double shadowOpacity = 0.33;

const QuorvanePlatform::Font headline = QuorvanePlatform::Font::boldSystemFont(17);
const QuorvanePlatform::Font body = QuorvanePlatform::Font::systemFont(17);
const QuorvanePlatform::Font footnote = QuorvanePlatform::Font::systemFont(13);

constexpr QuorvanePlatform::ViewColor systemRed{1, 59 / 255.0, 48 / 255.0, 1};
constexpr QuorvanePlatform::ViewColor systemGreen{52 / 255.0, 199 / 255.0, 89 / 255.0, 1};
constexpr QuorvanePlatform::ViewColor primaryText = QuorvanePlatform::ViewColor::blackColor();

constexpr std::string_view titleKey = "%@ is asking you to initiate a cobrowse session";
constexpr std::string_view defaultNotice =
    "By accepting, you agree to this session being recorded. See our privacy policy for more.";

std::string localized(std::string_view key) { return QuorvanePlatform::Bundle::main().localizedString(key); }

// The translated title with the agent's name in the place of its placeholder. The name is put
// in once, so a name that looks like a placeholder stays as it is; a long one is shortened.
std::string titleText(const std::string& fullname) {
    std::string sentence = localized(titleKey);
    // The positional form is tried first, and only the first placeholder found is replaced. A
    // translation with neither form is shown without the name.
    for (std::string_view placeholder : {"%1$@", "%@"}) {
        if (auto at = sentence.find(placeholder); at != std::string::npos) {
            return sentence.replace(at, placeholder.size(), shownText(fullname, maximumShownNameCharacters));
        }
    }
    return sentence;
}

// Only web addresses are offered as the privacy link: the address comes from the service's
// configuration, and the system would open any other scheme with whatever handles it.
bool isWebAddress(const std::string& address) {
    // The text must parse as a full URL with a scheme. A failed parse or a null handle leaves web
    // false, and the scheme is compared without regard to case.
    CURLU* url = curl_url();
    char* scheme = nullptr;
    bool web = false;
    if (url && curl_url_set(url, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && scheme) {
        std::string lowered(scheme);
        std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        web = lowered == "https" || lowered == "http";
    }
    curl_free(scheme);
    curl_url_cleanup(url);
    return web;
}

std::shared_ptr<QuorvanePlatform::Button> answerButton(const std::string& title, QuorvanePlatform::ViewColor color) {
    auto button = std::make_shared<QuorvanePlatform::Button>();
    // The title is used as a localization key.
    button->setTitle(localized(title), QuorvanePlatform::ControlState::normal);
    button->setTitleColor(QuorvanePlatform::ViewColor::whiteColor(), QuorvanePlatform::ControlState::normal);
    button->setTitleFont(body);
    button->setBackgroundColor(color);
    button->layer().setCornerRadius(buttonCornerRadius);
    button->setClipsToBounds(true);
    return button;
}

}  // namespace

// The user's answer: given once, by whichever button is tapped first.
struct IncomingCoBrowseDialog::Answer {
    IncomingCoBrowseInfo info;
    bool given = false;

    void give(bool accept) {
        // A second tap calls nothing, even a tap on the other button.
        if (given) return;
        given = true;
        auto& action = accept ? info.accept : info.cancel;
        // A missing callback still uses up the answer.
        if (action) action();
    }
};

IncomingCoBrowseDialog::TextBlock::TextBlock(std::string text, QuorvanePlatform::Font font)
    : text_(std::move(text)), font_(font) {}

std::vector<std::string> IncomingCoBrowseDialog::TextBlock::lines(double width) const {
    // Each word is measured once and a line's width kept as a sum, so the work follows the
    // text's length.
    std::vector<std::string> result;
    std::string line;
    double lineWidth = 0;
    const double space = font_.width(" ");
    std::string_view text = text_;
    for (std::size_t start = 0; start < text.size();) {
        // For the last word, find gives npos, which is clamped to the end. start then passes the
        // end and the loop stops. Runs of spaces give empty words, which are skipped.
        std::size_t end = std::min(text.find(' ', start), text.size());
        std::string_view word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        double wordWidth = font_.width(word);
        // A word joins the line when the line, a space and the word together fit. With width 100,
        // a 60-wide line, a 5-wide space and a 30-wide word, the total of 95 fits.
        if (!line.empty() && lineWidth + space + wordWidth <= width) {
            line.append(" ").append(word);
            lineWidth += space + wordWidth;
            continue;
        }
        if (!line.empty()) result.push_back(std::move(line));
        // A word wider than the line is cut where it reaches the edge; a first character wider
        // than the line stays whole with the rest of the word.
        if (wordWidth > width) {
            // The loop cuts off as much as fits each time. It stops when the rest fits whole (head
            // equals its size) or when not one character fits (head is 0).
            for (std::size_t head = font_.fittingPrefixLength(word, width); head > 0 && head < word.size();
                 head = font_.fittingPrefixLength(word, width)) {
                result.emplace_back(word.substr(0, head));
                word.remove_prefix(head);
            }
            // The leftover piece starts the next line, so the words after it may join it.
            wordWidth = font_.width(word);
        }
        line = std::string(word);
        lineWidth = wordWidth;
    }
    if (!line.empty()) result.push_back(std::move(line));
    return result;
}

QuorvanePlatform::Size IncomingCoBrowseDialog::TextBlock::sizeThatFits(QuorvanePlatform::Size size) const {
    // The height is the number of wrapped lines times the line height. The width asked for comes
    // back unchanged, and the height asked for is not read.
    return {size.width, static_cast<double>(lines(size.width).size()) * font_.lineHeight()};
}

void IncomingCoBrowseDialog::TextBlock::draw(cairo_t* context) const {
    auto area = bounds();
    cairo_set_source_rgba(context, primaryText.red, primaryText.green, primaryText.blue, primaryText.alpha);
    double y = area.minY();
    for (const auto& line : lines(area.width())) {
        // Each line is centred across the block.
        font_.drawLine(context, line, {area.midX() - font_.width(line) / 2, y});
        y += font_.lineHeight();
    }
}

std::shared_ptr<IncomingCoBrowseDialog> IncomingCoBrowseDialog::make(IncomingCoBrowseInfo info) {
    auto dialog = std::make_shared<IncomingCoBrowseDialog>(MadeByMake{}, std::move(info));
    dialog->addSubview(dialog->card_);
    return dialog;
}

// title_ and notice_ are built from answer_->info, so answer_ must be initialised before them.
IncomingCoBrowseDialog::IncomingCoBrowseDialog(MadeByMake, IncomingCoBrowseInfo info)
    : answer_(std::make_shared<Answer>(Answer{std::move(info)})),
      card_(std::make_shared<QuorvanePlatform::View>()),
      title_(std::make_shared<TextBlock>(titleText(answer_->info.fullname), headline)),
      cancel_(answerButton("Cancel", systemRed)),
      accept_(answerButton("Accept", systemGreen)),
      notice_(std::make_shared<TextBlock>(answer_->info.footer
                                              ? shownText(*answer_->info.footer, maximumShownNoticeCharacters)
                                              : localized(defaultNotice),
                                          footnote)),
      eye_(std::make_shared<QuorvanePlatform::ImageView>(QuorvanePlatform::ViewImage::systemNamed("eye"))),
      branding_(std::make_shared<QuorvanePlatform::Label>()) {
    setBackgroundColor(QuorvanePlatform::ViewColor::clearColor());
    card_->setBackgroundColor(QuorvanePlatform::ViewColor::systemGray6());
    card_->layer().setCornerRadius(cardCornerRadius);
    card_->setClipsToBounds(true);

    // The handlers capture the shared Answer, not the dialog.
    cancel_->addTarget([answer = answer_](QuorvanePlatform::Control&) { answer->give(false); },
                       QuorvanePlatform::ControlEvent::touchUpInside);
    accept_->addTarget([answer = answer_](QuorvanePlatform::Control&) { answer->give(true); },
                       QuorvanePlatform::ControlEvent::touchUpInside);

    const auto& address = answer_->info.privacyPolicyURL;
    // Without a web address, privacyLink_ stays null. It is then left off the card and out of
    // layout.
    if (address && isWebAddress(*address)) {
        privacyLink_ = std::make_shared<QuorvanePlatform::Button>();
        privacyLink_->setTitle(localized("Privacy Policy"), QuorvanePlatform::ControlState::normal);
        privacyLink_->setTitleFont(footnote);
        privacyLink_->addTarget(
            [url = *address](QuorvanePlatform::Control&) { QuorvanePlatform::Application::shared().open(url); },
            QuorvanePlatform::ControlEvent::touchUpInside);
    }

    eye_->setTintColor(primaryText);
    branding_->setText(localized("Cobrowsing powered by Quorvane"));
    branding_->setFont(footnote);
    branding_->setTextColor(primaryText);
    branding_->setLineBreakMode(QuorvanePlatform::LineBreakMode::byClipping);

    // The views go onto the card in this order; a null privacyLink_ is skipped.
    for (const auto& view : std::initializer_list<std::shared_ptr<QuorvanePlatform::View>>{
             title_, cancel_, accept_, notice_, privacyLink_, eye_, branding_}) {
        if (view) card_->addSubview(view);
    }
}

const IncomingCoBrowseInfo& IncomingCoBrowseDialog::info() const { return answer_->info; }

void IncomingCoBrowseDialog::layoutSubviews() {
    // Widths stop at 0 on a narrow dialog. With width 390, the card is 330 wide, the content 298
    // and the rows 266.
    double cardWidth = std::max(0.0, bounds().width() - 2 * screenMargin);
    double content = std::max(0.0, cardWidth - 2 * padding);
    double inner = std::max(0.0, content - 2 * padding);  // rows with their own horizontal padding
    double y = padding;

    double titleHeight = title_->sizeThatFits({inner, 0}).height;
    title_->setFrame({{2 * padding, y}, {inner, titleHeight}});
    y += titleHeight + rowSpacing;

    // With 266-wide rows, each button is (266 - 8) / 2 = 129 wide.
    double buttonWidth = std::max(0.0, (inner - stackSpacing) / 2);
    double buttonHeight = body.lineHeight() + 2 * padding;
    cancel_->setFrame({{2 * padding, y}, {buttonWidth, buttonHeight}});
    accept_->setFrame({{2 * padding + buttonWidth + stackSpacing, y}, {buttonWidth, buttonHeight}});
    y += buttonHeight + rowSpacing;

    double noticeHeight = notice_->sizeThatFits({inner, 0}).height;
    notice_->setFrame({{2 * padding, y}, {inner, noticeHeight}});
    y += noticeHeight;
    if (privacyLink_) {
        auto linkSize = privacyLink_->sizeThatFits({});
        linkSize.height = std::max(linkSize.height, footnote.lineHeight());
        y += stackSpacing;
        // The link is centred in the card at its own measured size, never shorter than one
        // footnote line.
        privacyLink_->setFrame({{cardWidth / 2 - linkSize.width / 2, y}, linkSize});
        y += linkSize.height;
    }
    y += rowSpacing;

    double eyeSide = footnote.lineHeight();
    auto brandingSize = branding_->sizeThatFits({});
    double rowWidth = eyeSide + stackSpacing + brandingSize.width;
    // The eye and the label are centred together as one row.
    double rowX = cardWidth / 2 - rowWidth / 2;
    eye_->setFrame({{rowX, y}, {eyeSide, eyeSide}});
    branding_->setFrame({{rowX + eyeSide + stackSpacing, y + (eyeSide - brandingSize.height) / 2}, brandingSize});
    // y now holds the card's full height, including the bottom padding.
    y += std::max(eyeSide, brandingSize.height) + padding;

    // The card is centred vertically on its measured height and inset by screenMargin on the left.
    card_->setFrame({{screenMargin, bounds().height() / 2 - y / 2}, {cardWidth, y}});
}

void IncomingCoBrowseDialog::draw(cairo_t* context) const {
    // A soft edge of black around the card, darkest next to it.
    auto card = card_->frame();
    // Each ring is a filled rounded rectangle, so the larger rings also cover the smaller ones. A
    // point just outside the card lies under all five rings, but one 4.5 out lies only under the
    // outermost.
    for (int step = static_cast<int>(shadowRadius); step >= 1; --step) {
        QuorvanePlatform::Rect spread{{card.minX() - step, card.minY() - step},
                                      {card.width() + 2 * step, card.height() + 2 * step}};
        QuorvanePlatform::addRoundedRectangle(context, spread, cardCornerRadius + step);
        cairo_set_source_rgba(context, 0, 0, 0, shadowOpacity / shadowRadius);
        cairo_fill(context);
    }
}

std::shared_ptr<QuorvanePlatform::ViewController> makeIncomingCoBrowseDialogController(IncomingCoBrowseInfo info) {
    return std::make_shared<QuorvanePlatform::HostingController<IncomingCoBrowseInfo>>(
        std::move(info), [](const IncomingCoBrowseInfo& model) -> std::shared_ptr<QuorvanePlatform::View> {
            return IncomingCoBrowseDialog::make(model);
        });
}

}  // namespace QuorvaneSDK
