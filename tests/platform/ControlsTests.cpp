// The controls: text metrics and sizing, per-state button looks, the tint-change hook, shape
// layers and how controls draw into a rendered frame.

#include <gtest/gtest.h>

#include <cairo.h>

#include "platform/ActivityIndicatorView.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/ShapeLayer.h"
#include "platform/SnapshotView.h"
#include "platform/TextView.h"
#include "platform/VisualEffectView.h"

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
    return *reinterpret_cast<const std::uint32_t*>(image.pixels() + y * image.stride() + x * 4);
}

TEST(ControlsTests, TextIsMeasuredByFixedMetricsSoSizesAreTheSameEverywhere) {
    auto label = std::make_shared<QuorvanePlatform::Label>(Rect{{5, 6}, {1, 1}});
    label->setFont(Font::boldSystemFont(12));
    label->setText("COBROWSING");
    label->sizeToFit();
    EXPECT_EQ(label->frame(), (Rect{{5, 6}, {72, 15}}));  // 10 x 7.2 wide, ceil(14.4) high

    label->setFont(Font::systemFont(20));
    label->setText("Zoë");  // three characters, four bytes
    EXPECT_EQ(label->sizeThatFits({}), (Size{33, 24}));

    label->setText("A long agent name");
    label->setFrame({{0, 0}, {55, 24}});  // room for four characters and the ellipsis
    EXPECT_EQ(label->displayedText(), "A lo\u2026");
    label->setLineBreakMode(QuorvanePlatform::LineBreakMode::byClipping);
    EXPECT_EQ(label->displayedText(), "A long agent name");

    auto text = std::make_shared<QuorvanePlatform::TextView>();
    text->setFont(Font::systemFont(12));
    text->setTextContainerInset({2, 3, 2, 3});
    text->setText("Ada");
    text->sizeToFit();
    // 3 x 6.6 + 2 x 5 padding + 6 across; 15 + 4 down.
    EXPECT_DOUBLE_EQ(text->frame().width(), 35.8);
    EXPECT_EQ(text->frame().height(), 19);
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
    EXPECT_EQ(button->currentTitleColor(), ViewColor::whiteColor());
    EXPECT_EQ(button->currentImage()->name(), "mic.fill");
    EXPECT_TRUE(button->currentImage()->isSymbol());
    button->setEnabled(false);
    EXPECT_EQ(button->state(), ControlState::disabled);
    EXPECT_EQ(button->currentTitleColor(), ViewColor::lightGrayColor());
    EXPECT_EQ(button->currentTitle(), "Go");

    // Without a title colour the title takes the tint, which comes from the nearest ancestor.
    button->setTitleColor(std::nullopt, ControlState::normal);
    button->setEnabled(true);
    EXPECT_EQ(button->currentTitleColor(), ViewColor::systemBlue());
    auto parent = std::make_shared<View>();
    parent->setTintColor(ViewColor::redColor());
    parent->addSubview(button);
    EXPECT_EQ(button->currentTitleColor(), ViewColor::redColor());

    button->setConfiguration(QuorvanePlatform::ButtonConfiguration::plain());
    EXPECT_EQ(button->configuration()->imagePadding, 0);
}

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
    int inheritingBefore = inheriting->changes;
    int ownBefore = ownTint->changes;
    parent->setTintColor(ViewColor::greenColor());
    EXPECT_EQ(inheriting->changes, inheritingBefore + 1);
    EXPECT_EQ(ownTint->changes, ownBefore);
    EXPECT_EQ(inheriting->tintColor(), ViewColor::greenColor());
    EXPECT_EQ(ownTint->tintColor(), ViewColor::whiteColor());
}

TEST(ControlsTests, AShapeLayerRecordsItsPathAndDrawsItWithItsColours) {
    auto view = std::make_shared<View>(Rect{{0, 0}, {20, 20}});
    auto shape = std::make_shared<QuorvanePlatform::ShapeLayer>();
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
    EXPECT_EQ(shape->path->elements()[2], (Path::Element{Path::QuadCurveTo{{10, 12}, {12, 12}}}));
    EXPECT_EQ(shape->path->elements()[4], Path::Element{Path::Close{}});

    auto image = view->renderImage(1);
    ASSERT_TRUE(image);
    EXPECT_EQ(pixelAt(*image, 3, 8), 0xFF00FF00u);  // inside: filled
    EXPECT_EQ(pixelAt(*image, 15, 3), 0u);          // outside: untouched
    shape->removeFromSuperlayer();
    EXPECT_TRUE(view->layer().sublayers().empty());
}

TEST(ControlsTests, ViewsDrawTheirCornersBordersAndTransparencyIntoAFrame) {
    auto root = std::make_shared<View>(Rect{{0, 0}, {40, 40}});
    root->setBackgroundColor(ViewColor::whiteColor());
    auto card = std::make_shared<View>(Rect{{0, 0}, {40, 40}});
    card->setBackgroundColor(ViewColor::blackColor());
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
    root->addSubview(hidden);

    auto image = root->renderImage(1);
    ASSERT_TRUE(image);
    EXPECT_EQ(pixelAt(*image, 0, 0), 0xFFFFFFFFu);   // the rounded corner shows the white below
    EXPECT_EQ(pixelAt(*image, 20, 1), 0xFFFF0000u);  // the border
    EXPECT_EQ(pixelAt(*image, 10, 20), 0xFF000000u);
    std::uint32_t half = pixelAt(*image, 20, 20);  // half blue over black
    EXPECT_EQ(half & 0xFFFF0000u, 0xFF000000u);
    EXPECT_NEAR(double(half & 0xFF), 128, 1);

    auto snapshot = root->snapshotView();
    EXPECT_EQ(snapshot->frame(), root->frame());
    ASSERT_TRUE(std::dynamic_pointer_cast<QuorvanePlatform::SnapshotView>(snapshot)->image());
    auto again = snapshot->renderImage(1);
    EXPECT_EQ(pixelAt(*again, 10, 20), 0xFF000000u);
}

TEST(ControlsTests, PlainControlsShowTheirState) {
    QuorvanePlatform::ActivityIndicatorView spinner;
    EXPECT_EQ(spinner.frame().size, (Size{20, 20}));
    EXPECT_TRUE(spinner.isHidden());
    spinner.startAnimating();
    EXPECT_TRUE(spinner.isAnimating());
    EXPECT_FALSE(spinner.isHidden());
    spinner.stopAnimating();
    EXPECT_TRUE(spinner.isHidden());

    auto blur = std::make_shared<QuorvanePlatform::VisualEffectView>(QuorvanePlatform::BlurEffect{QuorvanePlatform::BlurEffect::Style::dark},
                                                             Rect{{0, 0}, {10, 10}});
    EXPECT_EQ(blur->contentView()->frame(), (Rect{{0, 0}, {10, 10}}));
    blur->setFrame({{0, 0}, {30, 20}});
    EXPECT_EQ(blur->contentView()->frame(), (Rect{{0, 0}, {30, 20}}));
    auto image = blur->renderImage(1);
    EXPECT_EQ(pixelAt(*image, 5, 5), 0x99000000u);  // black at 0.6

    auto bitmap = QuorvanePlatform::Image::filled({4, 2}, 1, 1, 0, 0);
    auto imageView = std::make_shared<QuorvanePlatform::ImageView>(ViewImage::withBitmap(bitmap));
    EXPECT_EQ(imageView->frame().size, (Size{4, 2}));
    imageView->setFrame({{0, 0}, {8, 8}});
    imageView->setContentMode(QuorvanePlatform::ContentMode::scaleAspectFit);
    auto shown = imageView->renderImage(1);
    EXPECT_EQ(pixelAt(*shown, 4, 4), 0xFFFF0000u);
    EXPECT_EQ(pixelAt(*shown, 4, 0), 0u);  // letterboxed
}

}  // namespace
