// The invitation dialog: its rows and texts, translations from the host's bundle, the privacy
// link's rules, the one answer it gives, and how it looks when presented.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "QuorvaneSDK/UI/IncomingCoBrowseDialog.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Bundle.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Window.h"

using namespace QuorvaneSDK;
using QuorvanePlatform::Rect;

namespace {

// The notice shown when no footer is given; it is also the key looked up among the host's
// translations.
constexpr const char* defaultNotice =
    "By accepting, you agree to this session being recorded. See our privacy policy for more.";

class IncomingCoBrowseDialogTest : public ::testing::Test {
protected:
    // Translations and the URL opener are held by the shared bundle and application, so they are
    // reset for the next test.
    void TearDown() override {
        QuorvanePlatform::Bundle::main().setLocalizedStrings({});
        QuorvanePlatform::Application::shared().setURLOpener({});
    }

    // A dialog on a 390 x 844 screen, laid out, recording its answers in `answers`.
    std::shared_ptr<IncomingCoBrowseDialog> makeDialog(std::string fullname,
                                                       std::optional<std::string> footer = std::nullopt,
                                                       std::optional<std::string> address = std::nullopt) {
        // Laid out at once so tests can read the frames without a window.
        auto dialog = IncomingCoBrowseDialog::make(info(std::move(fullname), footer, address));
        dialog->setFrame({{0, 0}, {390, 844}});
        dialog->layoutIfNeeded();
        return dialog;
    }
    IncomingCoBrowseInfo info(std::string fullname, std::optional<std::string> footer = std::nullopt,
                              std::optional<std::string> address = std::nullopt) {
        // Fields in order: name, footer, privacy address, then the accept and cancel callbacks,
        // each appending its word to `answers`.
        return {std::move(fullname), std::move(footer), std::move(address), [this] { answers.push_back("accept"); },
                [this] { answers.push_back("cancel"); }};
    }

    std::vector<std::string> answers;
};

// Reads the four bytes of the pixel at row y and column x, with both coordinates truncated to
// whole pixels.
std::uint32_t pixelAt(const QuorvanePlatform::Image& image, double x, double y) {
    return *reinterpret_cast<const std::uint32_t*>(image.pixels() + static_cast<int>(y) * image.stride() +
                                                   static_cast<int>(x) * 4);
}

TEST_F(IncomingCoBrowseDialogTest, ShowsTheNameTheTwoButtonsTheNoticeAndTheBrandingOnACentredCard) {
    auto dialog = makeDialog("Mary Ann Smith");

    EXPECT_EQ(dialog->titleView()->text(), "Mary Ann Smith is asking you to initiate a cobrowse session");
    EXPECT_EQ(dialog->noticeView()->text(), defaultNotice);
    EXPECT_FALSE(dialog->privacyLink());
    EXPECT_EQ(dialog->brandingView()->text(), "Cobrowsing powered by Quorvane");

    auto cancel = dialog->cancelButton();
    auto accept = dialog->acceptButton();
    EXPECT_EQ(cancel->currentTitle(), "Cancel");
    EXPECT_EQ(accept->currentTitle(), "Accept");
    EXPECT_EQ(cancel->currentTitleColor(), QuorvanePlatform::ViewColor::whiteColor());
    EXPECT_EQ(accept->currentTitleColor(), QuorvanePlatform::ViewColor::whiteColor());
    EXPECT_LT(cancel->frame().maxX(), accept->frame().minX()) << "Cancel stands left of Accept";
    EXPECT_EQ(cancel->frame().width(), accept->frame().width());
    EXPECT_EQ(cancel->frame().minY(), accept->frame().minY());

    // Rows from top to bottom inside a card 30 points from the sides, centred down the screen.
    auto card = dialog->cardView()->frame();
    // 30 + 330 + 30 = 390 fills the screen width, and a mid-y of 422 is half of 844.
    EXPECT_EQ(card.minX(), 30);
    EXPECT_EQ(card.width(), 330);
    EXPECT_DOUBLE_EQ(card.midY(), 422);
    EXPECT_LT(dialog->titleView()->frame().maxY(), cancel->frame().minY());
    EXPECT_LT(cancel->frame().maxY(), dialog->noticeView()->frame().minY());
    EXPECT_LT(dialog->noticeView()->frame().maxY(), dialog->brandingView()->frame().minY());
    EXPECT_LE(dialog->brandingView()->frame().maxY(), card.height());
    EXPECT_EQ(dialog->cardView()->backgroundColor(), QuorvanePlatform::ViewColor::systemGray6());
    EXPECT_EQ(dialog->cardView()->superview(), dialog);
}

TEST_F(IncomingCoBrowseDialogTest, ALongNameWrapsAndEveryLineFitsTheCard) {
    auto dialog = makeDialog("Maximiliane Konstanze Wilhelmina von Hohenberg-Schwarzenfeld");
    auto title = dialog->titleView();
    auto lines = title->lines(title->frame().width());
    ASSERT_GT(lines.size(), 1u);
    // The break falls between words, so the first line keeps two whole words.
    EXPECT_EQ(lines.front(), "Maximiliane Konstanze");
    std::string joined;
    for (const auto& line : lines) {
        EXPECT_LE(title->font().width(line), title->frame().width()) << line;
        // Joining the lines with single spaces must give back the full title, so breaking drops
        // nothing but the spaces it breaks at.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, title->text());
    // The title's height is its line count times the font's line height, with no extra padding.
    EXPECT_EQ(title->frame().height(), static_cast<double>(lines.size()) * title->font().lineHeight());

    // Eighty W's with no space must still be cut inside the word to fit.
    auto unbroken = makeDialog(std::string(80, 'W'))->titleView();
    for (const auto& line : unbroken->lines(unbroken->frame().width())) {
        EXPECT_LE(unbroken->font().width(line), unbroken->frame().width()) << line;
    }
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t index = 0; index < times; ++index) text += piece;
    return text;
}

TEST_F(IncomingCoBrowseDialogTest, AMegabyteNameAndFooterShowOnlyTheirBeginningsCutBetweenCharacters) {
    // Three-byte characters, in words of three and as one unbroken word.
    struct Case {
        std::string text;
        std::string shownName;    // the first 100 characters
        std::string shownFooter;  // the first 600
    };
    // "€€€ " is four characters of ten bytes, so 100,000 pieces make 1,000,000 bytes; 100
    // characters are 25 pieces and 600 are 150, each shown with its trailing space before the
    // ellipsis. The second case has 333,334 euros of three bytes each, which is 1,000,002 bytes.
    const std::vector<Case> cases{
        {repeated("\u20ac\u20ac\u20ac ", 100'000), repeated("\u20ac\u20ac\u20ac ", 25) + "\u2026",
         repeated("\u20ac\u20ac\u20ac ", 150) + "\u2026"},
        {repeated("\u20ac", 333'334), repeated("\u20ac", 100) + "\u2026", repeated("\u20ac", 600) + "\u2026"},
    };
    for (const auto& [text, shownName, shownFooter] : cases) {
        ASSERT_GE(text.size(), 1'000'000u);
        // The same text serves as both name and footer, so both cuts are tested on one dialog.
        auto dialog = makeDialog(text, text);
        EXPECT_EQ(dialog->titleView()->text(), shownName + " is asking you to initiate a cobrowse session");
        EXPECT_EQ(dialog->noticeView()->text(), shownFooter);
        // Laid out within the screen, every line within the card, and drawn.
        EXPECT_LE(dialog->cardView()->frame().height(), 844);
        for (const auto& block : {dialog->titleView(), dialog->noticeView()}) {
            auto lines = block->lines(block->frame().width());
            EXPECT_EQ(block->frame().height(), static_cast<double>(lines.size()) * block->font().lineHeight());
            for (const auto& line : lines) EXPECT_LE(block->font().width(line), block->frame().width()) << line;
        }
        // Drawing at scale 1 must give an image, even for the cut megabyte texts.
        EXPECT_TRUE(dialog->renderImage(1));
    }
}

TEST_F(IncomingCoBrowseDialogTest, AMegabyteTextBlockBreaksIntoLinesThatFitAndKeepEveryCharacter) {
    for (const auto& text : {repeated("\u20ac\u20ac\u20ac ", 100'000), repeated("W", 1'000'000)}) {
        IncomingCoBrowseDialog::TextBlock block(text, QuorvanePlatform::Font::systemFont(13));
        // The block's text is not cut here, so over a thousand lines result and each must fit 266
        // points.
        auto lines = block.lines(266);
        ASSERT_GT(lines.size(), 1000u);
        std::size_t kept = 0;
        for (const auto& line : lines) {
            ASSERT_LE(block.font().width(line), 266) << line;
            // size() counts bytes, so the total is compared with the text's byte length.
            kept += line.size();
        }
        // Only the spaces where lines break, and the one at the end, are gone.
        std::size_t spacesDropped = text.back() == ' ' ? lines.size() : 0;
        EXPECT_EQ(kept + spacesDropped, text.size());
    }
}

TEST_F(IncomingCoBrowseDialogTest, TakesItsTextsFromTheHostsTranslationsButNotTheOrganisationsText) {
    QuorvanePlatform::Bundle::main().setLocalizedStrings({
        {"%@ is asking you to initiate a cobrowse session", "%@ lädt Sie zum gemeinsamen Browsen ein"},
        {"Cancel", "Abbrechen"},
        {"Accept", "Annehmen"},
        {defaultNotice, "Mit der Annahme stimmen Sie der Aufzeichnung zu."},
        {"Privacy Policy", "Datenschutz"},
        {"Cobrowsing powered by Quorvane", "Gemeinsames Browsen mit Quorvane"},
        {"Our own words", "Nicht diese"},
    });
    // The name itself contains "%@", and the title shows it as it is, so only the template's
    // placeholder is replaced.
    auto dialog = makeDialog("50%@ Agent");
    EXPECT_EQ(dialog->titleView()->text(), "50%@ Agent lädt Sie zum gemeinsamen Browsen ein");
    EXPECT_EQ(dialog->cancelButton()->currentTitle(), "Abbrechen");
    EXPECT_EQ(dialog->acceptButton()->currentTitle(), "Annehmen");
    EXPECT_EQ(dialog->noticeView()->text(), "Mit der Annahme stimmen Sie der Aufzeichnung zu.");
    EXPECT_EQ(dialog->brandingView()->text(), "Gemeinsames Browsen mit Quorvane");

    // The organisation's footer is shown untranslated though a translation exists, while the
    // link's title is translated.
    auto withFooter = makeDialog("Ann", "Our own words", "https://example.org/privacy");
    EXPECT_EQ(withFooter->noticeView()->text(), "Our own words");
    ASSERT_TRUE(withFooter->privacyLink());
    EXPECT_EQ(withFooter->privacyLink()->currentTitle(), "Datenschutz");
}

TEST_F(IncomingCoBrowseDialogTest, OffersThePrivacyLinkOnlyForAWebAddressAndOpensIt) {
    struct Case {
        std::optional<std::string> address;
        bool linked;
    };
    // Only http and https addresses, in either letter case, give a link; every other scheme gives
    // none.
    const Case cases[] = {
        {std::nullopt, false},          {"https://example.org/privacy", true}, {"HTTP://example.org/privacy", true},
        {"javascript:alert(1)", false}, {"file:///etc/passwd", false},         {"tel:+4412345", false},
        {"otherapp://settings", false}, {"ftp://example.org/privacy", false},
    };
    std::vector<std::string> opened;
    // The opener records each URL instead of opening it.
    QuorvanePlatform::Application::shared().setURLOpener([&](const std::string& url) { opened.push_back(url); });
    for (const auto& testCase : cases) {
        auto label = testCase.address.value_or("none");
        auto dialog = makeDialog("Ann", std::nullopt, testCase.address);
        // privacyLink gives a pointer, and an empty one means no link.
        ASSERT_EQ(static_cast<bool>(dialog->privacyLink()), testCase.linked) << label;
        EXPECT_EQ(dialog->noticeView()->text(), defaultNotice) << label;
        if (!testCase.linked) continue;
        auto link = dialog->privacyLink();
        // The link sits in the card between the notice and the branding.
        EXPECT_EQ(link->superview(), dialog->cardView()) << label;
        EXPECT_GT(link->frame().minY(), dialog->noticeView()->frame().maxY()) << label;
        EXPECT_LT(link->frame().maxY(), dialog->brandingView()->frame().minY()) << label;
        link->sendActions(QuorvanePlatform::ControlEvent::touchUpInside);
        EXPECT_EQ(opened.back(), *testCase.address) << label;
    }
    // Only the two linked cases tap the link, once each, and a tap on the link gives no answer.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(answers.empty());
}

TEST_F(IncomingCoBrowseDialogTest, AnswersOnceWhicheverButtonIsTappedLater) {
    struct Case {
        const char* name;
        std::vector<bool> taps;  // true: Accept
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"accept twice", {true, true}, {"accept"}},
        {"cancel then accept", {false, true}, {"cancel"}},
        {"accept then cancel", {true, false, false}, {"accept"}},
    };
    // Only the first tap answers, whatever follows it, so each case expects one word.
    for (const auto& testCase : cases) {
        answers.clear();
        auto dialog = makeDialog("Ann");
        for (bool accept : testCase.taps) {
            (accept ? dialog->acceptButton() : dialog->cancelButton())
                ->sendActions(QuorvanePlatform::ControlEvent::touchUpInside);
        }
        EXPECT_EQ(answers, testCase.expected) << testCase.name;
    }
    // A new dialog answers again.
    answers.clear();
    // Each dialog keeps its own answered state, so a new dialog answers again.
    makeDialog("Ann")->cancelButton()->sendActions(QuorvanePlatform::ControlEvent::touchUpInside);
    EXPECT_EQ(answers, std::vector<std::string>{"cancel"});
}

TEST_F(IncomingCoBrowseDialogTest, PresentedFullScreenItTakesTheUsersTapAndDrawsTheCard) {
    auto& loop = QuorvanePlatform::RunLoop::main();
    loop.runUntilIdle();
    // The main loop is drained and then put on a manual clock, so timed work moves only when the
    // test runs the loop.
    loop.setClock(std::make_shared<QuorvanePlatform::ManualClock>());
    auto scene = std::make_shared<QuorvanePlatform::WindowScene>();
    QuorvanePlatform::Application::shared().connectScene(scene);
    auto window = std::make_shared<QuorvanePlatform::Window>(Rect{{0, 0}, {390, 844}});
    auto root = std::make_shared<QuorvanePlatform::ViewController>();
    window->setRootViewController(root);
    window->setWindowScene(scene);

    auto controller = makeIncomingCoBrowseDialogController(info("Ann Agent"));
    root->present(controller, false);
    loop.runUntilIdle();
    // The presented controller's view must be the dialog itself, filling the window.
    auto dialog = std::dynamic_pointer_cast<IncomingCoBrowseDialog>(controller->view());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->frame(), (Rect{{0, 0}, {390, 844}}));
    dialog->layoutIfNeeded();

    auto image = window->renderImage(1);
    auto onCard = dialog->cardView()->frame();
    // Colours are read from the window's rendering: the card's grey, then points inside each
    // button.
    EXPECT_EQ(pixelAt(*image, onCard.minX() + 4, onCard.midY()), 0xFFF2F2F7u) << "the card's grey";
    // convert gives an optional frame in window coordinates, which is dereferenced here because
    // both buttons are in the window.
    auto cancel = *dialog->cancelButton()->convert(dialog->cancelButton()->bounds(), *window);
    auto accept = *dialog->acceptButton()->convert(dialog->acceptButton()->bounds(), *window);
    EXPECT_EQ(pixelAt(*image, cancel.minX() + 4, cancel.midY()), 0xFFFF3B30u) << "red Cancel";
    EXPECT_EQ(pixelAt(*image, accept.maxX() - 4, accept.midY()), 0xFF34C759u) << "green Accept";
    EXPECT_NE(pixelAt(*image, onCard.minX() - 2, onCard.midY()), 0u) << "the shadow";

    auto& application = QuorvanePlatform::Application::shared();
    // Two full taps land on Accept through the application's touch path, and still only one answer
    // is recorded.
    for (int tap = 0; tap < 2; ++tap) {
        QuorvanePlatform::Point at{accept.midX(), accept.midY()};
        application.sendTouch("finger", QuorvanePlatform::TouchPhase::began, at);
        application.sendTouch("finger", QuorvanePlatform::TouchPhase::ended, at);
    }
    EXPECT_EQ(answers, std::vector<std::string>{"accept"});

    // The scene is disconnected and the loop run on one second before the steady clock is put
    // back, so later tests start from a steady clock.
    application.disconnectScene(*scene);
    loop.runFor(std::chrono::seconds(1));
    loop.setClock(QuorvanePlatform::Clock::steady());
}

}  // namespace
