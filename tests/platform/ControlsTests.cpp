// The controls: text metrics and sizing, per-state button looks, the tint-change hook, shape
// layers and how controls draw into a rendered frame.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <string_view>

#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ShapeLayer.h"
#include "platform/ui/SnapshotView.h"
#include "platform/ui/TextView.h"
#include "platform/ui/VisualEffectView.h"

namespace {

using QuorvanePlatform::Button;
using QuorvanePlatform::ControlState;
using QuorvanePlatform::Font;
using QuorvanePlatform::Rect;
using QuorvanePlatform::Size;
using QuorvanePlatform::View;
using QuorvanePlatform::ViewColor;
using QuorvanePlatform::ViewImage;

// One pixel as 0xAARRGGBB (premultiplied).
std::uint32_t pixelAt(const QuorvanePlatform::Image& image, int x, int y) {
    // cairo's ARGB32 stores each pixel as a native-endian 32-bit value, four bytes wide, with rows
    // stride bytes apart.
    return *reinterpret_cast<const std::uint32_t*>(image.pixels() + y * image.stride() + x * 4);
}

// Where the ink of `text` drawn at the origin ends on the right, in points, measured at 8 pixels
// a point; 0 when nothing is drawn.
double inkRightEdge(const Font& font, std::string_view text) {
    // Rendering at 8 pixels per point finds the ink edge to within 1/8 point.
    constexpr int scale = 8;
    // The surface is 200 by 40 points, wide enough for every case's text.
    constexpr int width = 200 * scale, height = 40 * scale;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    cairo_scale(context, scale, scale);
    // The text is drawn in points from the origin, and the scale above maps it onto the finer
    // pixel grid.
    font.drawLine(context, text, {0, 0});
    cairo_destroy(context);
    // Flushing before reading the raw data makes sure all drawing has reached memory.
    cairo_surface_flush(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    int rightmost = -1;
    for (int y = 0; y < height; ++y) {
        // Each row is scanned from the right and stops at the rightmost hit found so far, so later
        // rows only search further right.
        for (int x = width - 1; x > rightmost; --x) {
            // A pixel counts as ink only when its alpha byte is above 32, which ignores faint
            // anti-aliased fringes.
            if (*reinterpret_cast<const std::uint32_t*>(pixels + y * stride + x * 4) >> 24 > 32) rightmost = x;
        }
    }
    cairo_surface_destroy(surface);
    // rightmost + 1 turns the last inked column into its right edge. Column 799 gives 800 / 8 =
    // 100 points. With no ink, rightmost stays -1 and the result is 0.
    return (rightmost + 1) / static_cast<double>(scale);
}

TEST(ControlsTests, TextIsMeasuredByTheGlyphsItIsDrawnWith) {
    struct Case {
        Font font;
        const char* text;
    };
    const Case cases[] = {
        {Font::boldSystemFont(12), "ALEX"},
        {Font::boldSystemFont(20), "WWW"},
        {Font::systemFont(12), "iiii"},
        {Font::systemFont(17), "Zoë"},
        {Font::systemFont(14, Font::Weight::light), "Grace Hopper"},
    };
    for (const auto& [font, text] : cases) {
        SCOPED_TRACE(text);
        double width = font.width(text);
        // The last glyph's ink ends just inside its advance: within a small side bearing.
        double ink = inkRightEdge(font, text);
        // The ink may end up to 5% of the point size past the advance or 15% short of it. At 20
        // points, that is between width - 3 and width + 1.
        EXPECT_LE(ink, width + 0.05 * font.pointSize);
        EXPECT_GE(ink, width - 0.15 * font.pointSize);
    }
    // Bold glyphs are wider than regular ones at the same size.
    EXPECT_GT(Font::boldSystemFont(12).width("ALEX"), Font::systemFont(12).width("ALEX"));
    EXPECT_EQ(Font::systemFont(12).width(""), 0);
}

TEST(ControlsTests, AWidthIsKeptPerSizeAndWeightAndStaysTheSameOnceManyOthersWereMeasured) {
    auto small = Font::systemFont(12);
    auto large = Font::systemFont(24);
    double width = small.width("Remembered");
    // Unhinted advances scale with the size.
    EXPECT_DOUBLE_EQ(large.width("Remembered"), 2 * width);
    // Bold at 12 points gets its own measurement, not the regular one.
    EXPECT_NE(Font::boldSystemFont(12).width("Remembered"), width);
    // Measuring 5000 other texts pushes past any stored widths, yet "Remembered" must measure the
    // same afterwards.
    for (int index = 0; index < 5000; ++index) small.width("Text number " + std::to_string(index));
    EXPECT_EQ(small.width("Remembered"), width);
    EXPECT_DOUBLE_EQ(large.width("Remembered"), 2 * width);
}

TEST(ControlsTests, AnIllFormedTextIsMeasuredAsReplacementCharactersAndSpoilsNoLaterMeasure) {
    auto font = Font::systemFont(13);
    double before = font.width("Ada");
    // Bytes 0xff and 0xc0 are each invalid UTF-8 and count as one U+FFFD each.
    EXPECT_EQ(font.width("A\xff\xc0"), font.width("A\uFFFD\uFFFD"));
    // Each of the three bytes counts as its own replacement character.
    EXPECT_EQ(font.width("\xed\xa0\x80"), font.width("\uFFFD\uFFFD\uFFFD")) << "a surrogate is no character";
    EXPECT_GT(before, 0);
    // The ill-formed input leaves later measurements unchanged.
    EXPECT_EQ(font.width("Ada"), before);
}

TEST(ControlsTests, LabelsAndTextViewsAreSizedToTheirTextAndCutAtTheTail) {
    auto label = std::make_shared<QuorvanePlatform::Label>(Rect{{5, 6}, {1, 1}});
    auto bold = Font::boldSystemFont(12);
    label->setFont(bold);
    label->setText("ALEX");
    // sizeToFit keeps the origin (5,6) and sets the size to the text width and one line height.
    label->sizeToFit();
    EXPECT_EQ(label->frame(), (Rect{{5, 6}, {bold.width("ALEX"), 15}}));  // ceil(1.2 x 12) high
    EXPECT_EQ(label->displayedText(), "ALEX");

    auto regular = Font::systemFont(20);
    label->setFont(regular);
    label->setText("A long agent name");
    // sizeThatFits reports a size without changing the frame. At 20 points, the line is ceil(1.2 x
    // 20) = 24 high.
    EXPECT_EQ(label->sizeThatFits({}), (Size{regular.width("A long agent name"), 24}));
    // A frame a hair wider than "A lo…" shows exactly that. One a hair narrower drops another
    // character before the ellipsis.
    label->setFrame({{0, 0}, {regular.width("A lo\u2026") + 0.01, 24}});
    EXPECT_EQ(label->displayedText(), "A lo\u2026");
    label->setFrame({{0, 0}, {regular.width("A lo\u2026") - 0.01, 24}});
    EXPECT_EQ(label->displayedText(), "A l\u2026");
    label->setText("Zo\u00eb Zo\u00eb");
    label->setFrame({{0, 0}, {regular.width("Zo\u00eb\u2026"), 24}});
    EXPECT_EQ(label->displayedText(), "Zo\u00eb\u2026") << "a cut never splits a character";
    label->setFrame({{0, 0}, {1, 24}});
    // When nothing else fits, the ellipsis alone is shown.
    EXPECT_EQ(label->displayedText(), "\u2026");
    label->setLineBreakMode(QuorvanePlatform::LineBreakMode::byClipping);
    // Clipping mode shows the full text and leaves the cut to drawing.
    EXPECT_EQ(label->displayedText(), "Zo\u00eb Zo\u00eb");
    label->setLineBreakMode(QuorvanePlatform::LineBreakMode::byTruncatingTail);
    std::string megabyte;
    while (megabyte.size() < 1'000'000) megabyte += "Zo\u00eb ";
    label->setText(megabyte);
    label->setFrame({{0, 0}, {200, 24}});
    auto shown = label->displayedText();
    EXPECT_LE(regular.width(shown), 200);
    // The shown text must fill most of the 200 points: more than 180.
    EXPECT_GT(regular.width(shown), 180);
    // Without its last three bytes, the UTF-8 ellipsis, the shown text must be a prefix of the
    // original.
    EXPECT_EQ(megabyte.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0) << shown;

    auto text = std::make_shared<QuorvanePlatform::TextView>();
    auto small = Font::systemFont(12);
    text->setFont(small);
    // Insets of 2 top and bottom and 3 left and right supply the 4 down and 6 across used below.
    text->setTextContainerInset({2, 3, 2, 3});
    text->setText("Ada\nGrace");
    text->sizeToFit();
    // The widest line, 2 x 5 padding and 6 across; two lines of 15 and 4 down.
    EXPECT_DOUBLE_EQ(text->frame().width(), small.width("Grace") + 16);
    EXPECT_EQ(text->frame().height(), 34);
    EXPECT_FALSE(text->isEditable());
    EXPECT_FALSE(text->isSelectable());
}

TEST(ControlsTests, AButtonShowsEachStatesLookOrTheNormalOne) {
    auto button = std::make_shared<Button>(Rect{{0, 0}, {32, 32}});
    button->setTitle("Go", ControlState::normal);
    button->setTitleColor(ViewColor::whiteColor(), ControlState::normal);
    button->setTitleColor(ViewColor::lightGrayColor(), ControlState::disabled);
    button->setImage(ViewImage::systemNamed("mic.fill"), ControlState::normal);

    EXPECT_EQ(button->currentTitle(), "Go");
    // With nothing set for a specific state, the normal state's title, colour and image apply.
    EXPECT_EQ(button->currentTitleColor(), ViewColor::whiteColor());
    EXPECT_EQ(button->currentImage()->name(), "mic.fill");
    EXPECT_TRUE(button->currentImage()->isSymbol());
    button->setEnabled(false);
    // Disabling switches to the disabled title colour, while the title falls back to the normal
    // one.
    EXPECT_EQ(button->state(), ControlState::disabled);
    EXPECT_EQ(button->currentTitleColor(), ViewColor::lightGrayColor());
    EXPECT_EQ(button->currentTitle(), "Go");

    // Without a title colour the title takes the tint, which comes from the nearest ancestor.
    button->setTitleColor(std::nullopt, ControlState::normal);
    button->setEnabled(true);
    // With no ancestor, the tint is the default system blue.
    EXPECT_EQ(button->currentTitleColor(), ViewColor::systemBlue());
    auto parent = std::make_shared<View>();
    parent->setTintColor(ViewColor::redColor());
    parent->addSubview(button);
    // Joining a red-tinted parent changes the inherited tint, and so the title colour, without
    // touching the button.
    EXPECT_EQ(button->currentTitleColor(), ViewColor::redColor());

    button->setConfiguration(QuorvanePlatform::ButtonConfiguration::plain());
    // The plain configuration puts no padding between image and title.
    EXPECT_EQ(button->configuration()->imagePadding, 0);
}

// Counts tintColorDidChange calls so a test can tell which views were told of a tint change.
class TintWatcher : public View {
public:
    int changes = 0;

protected:
    void tintColorDidChange() override { ++changes; }
};

TEST(ControlsTests, ATintChangeReachesTheSubviewsThatInheritIt) {
    auto parent = std::make_shared<View>();
    auto inheriting = std::make_shared<TintWatcher>();
    auto ownTint = std::make_shared<TintWatcher>();
    ownTint->setTintColor(ViewColor::whiteColor());
    parent->addSubview(inheriting);
    parent->addSubview(ownTint);
    // The counts are taken after addSubview, so only the parent's setTintColor is measured.
    int inheritingBefore = inheriting->changes;
    int ownBefore = ownTint->changes;
    parent->setTintColor(ViewColor::greenColor());
    EXPECT_EQ(inheriting->changes, inheritingBefore + 1);
    // ownTint has its own colour, so the parent's change does not reach it.
    EXPECT_EQ(ownTint->changes, ownBefore);
    EXPECT_EQ(inheriting->tintColor(), ViewColor::greenColor());
    EXPECT_EQ(ownTint->tintColor(), ViewColor::whiteColor());
}

TEST(ControlsTests, AShapeLayerRecordsItsPathAndDrawsItWithItsColours) {
    auto view = std::make_shared<View>(Rect{{0, 0}, {20, 20}});
    auto shape = std::make_shared<QuorvanePlatform::ShapeLayer>();
    // The path is recorded as five elements: move, line, quad curve, line and close.
    QuorvanePlatform::BezierPath path;
    path.move({0, 0});
    path.addLine({12, 10});
    path.addQuadCurve({10, 12}, {12, 12});
    path.addLine({0, 16});
    path.close();
    shape->path = path;
    shape->fillColor = ViewColor::greenColor();
    shape->strokeColor = ViewColor::whiteColor();
    shape->lineWidth = 1;
    shape->lineJoin = QuorvanePlatform::LineJoin::round;
    view->layer().addSublayer(shape);

    using Path = QuorvanePlatform::BezierPath;
    ASSERT_EQ(shape->path->elements().size(), 5u);
    // The quad curve keeps its two points in the order they were passed to addQuadCurve.
    EXPECT_EQ(shape->path->elements()[2], (Path::Element{Path::QuadCurveTo{{10, 12}, {12, 12}}}));
    EXPECT_EQ(shape->path->elements()[4], Path::Element{Path::Close{}});

    auto image = view->renderImage(1);
    ASSERT_TRUE(image);
    // (3,8) is inside the filled shape and clear of its white outline, so it is pure green. (15,3)
    // is outside the shape and stays transparent.
    EXPECT_EQ(pixelAt(*image, 3, 8), 0xFF00FF00u);  // inside: filled
    EXPECT_EQ(pixelAt(*image, 15, 3), 0u);          // outside: untouched
    // Removing the layer empties the view's sublayer list.
    shape->removeFromSuperlayer();
    EXPECT_TRUE(view->layer().sublayers().empty());
}

TEST(ControlsTests, ViewsDrawTheirCornersBordersAndTransparencyIntoAFrame) {
    auto root = std::make_shared<View>(Rect{{0, 0}, {40, 40}});
    root->setBackgroundColor(ViewColor::whiteColor());
    auto card = std::make_shared<View>(Rect{{0, 0}, {40, 40}});
    card->setBackgroundColor(ViewColor::blackColor());
    // A 16-point radius leaves pixel (0,0) outside the rounded card.
    card->layer().setCornerRadius(16);
    card->layer().setBorderWidth(2);
    card->layer().setBorderColor(ViewColor::redColor());
    root->addSubview(card);
    auto faded = std::make_shared<View>(Rect{{15, 15}, {10, 10}});
    faded->setBackgroundColor(ViewColor::blueColor());
    faded->setAlpha(0.5);
    root->addSubview(faded);
    auto hidden = std::make_shared<View>(Rect{{0, 18}, {40, 4}});
    hidden->setBackgroundColor(ViewColor::greenColor());
    hidden->setHidden(true);
    // The hidden view covers rows 18 to 22 across the full width but must not draw, so (10,20)
    // stays the card's black.
    root->addSubview(hidden);

    auto image = root->renderImage(1);
    ASSERT_TRUE(image);
    EXPECT_EQ(pixelAt(*image, 0, 0), 0xFFFFFFFFu);   // the rounded corner shows the white below
    EXPECT_EQ(pixelAt(*image, 20, 1), 0xFFFF0000u);  // the border
    EXPECT_EQ(pixelAt(*image, 10, 20), 0xFF000000u);
    // Blue at 0.5 over black gives full alpha, zero red and green, and blue near 128.
    std::uint32_t half = pixelAt(*image, 20, 20);  // half blue over black
    EXPECT_EQ(half & 0xFFFF0000u, 0xFF000000u);
    EXPECT_NEAR(double(half & 0xFF), 128, 1);

    // The snapshot keeps the root's frame and holds its rendered look as an image. Rendering the
    // snapshot gives back the same pixels.
    auto snapshot = root->snapshotView();
    EXPECT_EQ(snapshot->frame(), root->frame());
    ASSERT_TRUE(std::dynamic_pointer_cast<QuorvanePlatform::SnapshotView>(snapshot)->image());
    auto again = snapshot->renderImage(1);
    EXPECT_EQ(pixelAt(*again, 10, 20), 0xFF000000u);
}

TEST(ControlsTests, PlainControlsShowTheirState) {
    QuorvanePlatform::ActivityIndicatorView spinner;
    // A new spinner is 20 by 20 and stays hidden except while animating.
    EXPECT_EQ(spinner.frame().size, (Size{20, 20}));
    EXPECT_TRUE(spinner.isHidden());
    spinner.startAnimating();
    EXPECT_TRUE(spinner.isAnimating());
    EXPECT_FALSE(spinner.isHidden());
    spinner.stopAnimating();
    EXPECT_TRUE(spinner.isHidden());

    auto blur = std::make_shared<QuorvanePlatform::VisualEffectView>(
        QuorvanePlatform::BlurEffect{QuorvanePlatform::BlurEffect::Style::dark}, Rect{{0, 0}, {10, 10}});
    EXPECT_EQ(blur->contentView()->frame(), (Rect{{0, 0}, {10, 10}}));
    // Resizing the blur view resizes its content view to match.
    blur->setFrame({{0, 0}, {30, 20}});
    EXPECT_EQ(blur->contentView()->frame(), (Rect{{0, 0}, {30, 20}}));
    auto image = blur->renderImage(1);
    // Black at 0.6 alpha is 0.6 x 255 = 153 = 0x99 alpha, with colour channels zero because the
    // pixels are premultiplied.
    EXPECT_EQ(pixelAt(*image, 5, 5), 0x99000000u);  // black at 0.6

    auto bitmap = QuorvanePlatform::Image::filled({4, 2}, 1, 1, 0, 0);
    auto imageView = std::make_shared<QuorvanePlatform::ImageView>(ViewImage::withBitmap(bitmap));
    // The image view starts at the bitmap's 4 by 2 size.
    EXPECT_EQ(imageView->frame().size, (Size{4, 2}));
    imageView->setFrame({{0, 0}, {8, 8}});
    // Aspect fit scales the 4:2 image to 8 by 4 and centres it in the 8 by 8 frame, filling rows 2
    // to 6. So (4,4) is red and (4,0) is empty.
    imageView->setContentMode(QuorvanePlatform::ContentMode::scaleAspectFit);
    auto shown = imageView->renderImage(1);
    EXPECT_EQ(pixelAt(*shown, 4, 4), 0xFFFF0000u);
    EXPECT_EQ(pixelAt(*shown, 4, 0), 0u);  // letterboxed
}

}  // namespace
