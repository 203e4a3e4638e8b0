/*
 * Checks View geometry, hierarchy and drawing. Conversion goes through frames and bounds origins,
 * and a view knows its window only while it is attached. addSubview needs a view owned by a
 * shared_ptr. renderImage draws at a scale and honours corner radius. The last test checks
 * WindowScene's list of windows. The pixelAt helper reads image memory directly so tests can
 * compare exact pixel values.
 */
#include <gtest/gtest.h>

#include <cairo.h>
#include <cmath>

#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace {

using QuorvanePlatform::Rect;
using QuorvanePlatform::View;
using QuorvanePlatform::Window;

// Reads one pixel of an image as 0xAARRGGBB (premultiplied).
std::uint32_t pixelAt(const QuorvanePlatform::Image& image, int x, int y) {
    // Rows are reached through stride, which can exceed four bytes per pixel times the width; x
    // and y are device pixels, not points.
    return *reinterpret_cast<const std::uint32_t*>(image.pixels() + y * image.stride() + x * 4);
}

TEST(ViewTests, ConvertsThroughFramesAndScrollOffsetsOfTheCommonAncestor) {
    auto window = std::make_shared<Window>(Rect{{0, 0}, {390, 844}});
    auto root = std::make_shared<View>();
    window->setRootView(root);
    auto scroll = std::make_shared<View>(Rect{{10, 100}, {370, 400}});
    root->addSubview(scroll);
    auto field = std::make_shared<View>(Rect{{20, 300}, {200, 40}});
    scroll->addSubview(field);
    auto sibling = std::make_shared<View>(Rect{{5, 50}, {100, 100}});
    root->addSubview(sibling);

    // field sits at (20,300) inside scroll at (10,100), which gives (30,400) in root.
    EXPECT_EQ(field->convert(field->bounds(), *root), (Rect{{30, 400}, {200, 40}}));
    // A bounds origin of y = 250 shifts the content up: 400 - 250 = 150.
    scroll->setBounds({{0, 250}, {370, 400}});
    EXPECT_EQ(field->convert(field->bounds(), *root), (Rect{{30, 150}, {200, 40}}));
    // The point (1,2) lands at (31,152) in root; minus sibling's origin (5,50), that is (26,102).
    EXPECT_EQ(field->convert({{1, 2}, {3, 4}}, *sibling), (Rect{{26, 102}, {3, 4}}));
    EXPECT_EQ(root->convert({{30, 150}, {1, 1}}, *field), (Rect{{0, 0}, {1, 1}}));

    auto elsewhere = std::make_shared<View>(Rect{{0, 0}, {10, 10}});
    // `elsewhere` shares no ancestor with field, so there is no result.
    EXPECT_EQ(field->convert(field->bounds(), *elsewhere), std::nullopt);
}

TEST(ViewTests, KnowsItsWindowOnlyWhileInItsHierarchy) {
    auto window = std::make_shared<Window>(Rect{{0, 0}, {100, 100}});
    auto root = std::make_shared<View>();
    window->setRootView(root);
    auto child = std::make_shared<View>();
    root->addSubview(child);
    EXPECT_EQ(child->window(), window);

    child->removeFromSuperview();
    EXPECT_EQ(child->window(), nullptr);
    EXPECT_TRUE(root->subviews().empty());

    // Clearing the root view detaches it from the window, which held it as its only subview.
    window->setRootView(nullptr);
    EXPECT_EQ(root->window(), nullptr);
    EXPECT_TRUE(window->subviews().empty());
}

TEST(ViewTests, AViewThatNoSharedPointerOwnsTakesNoSubviews) {
    View unowned;
    auto child = std::make_shared<View>();
    // `unowned` lives on the stack with no shared_ptr owning it, so this call leaves both views
    // untouched.
    unowned.addSubview(child);
    EXPECT_TRUE(unowned.subviews().empty());
    EXPECT_EQ(child->superview(), nullptr);
}

TEST(ViewTests, MovingASubviewTakesItFromItsPreviousSuperview) {
    auto first = std::make_shared<View>();
    auto second = std::make_shared<View>();
    auto child = std::make_shared<View>();
    first->addSubview(child);
    // Adding the child to `second` takes it out of `first`.
    second->addSubview(child);
    EXPECT_TRUE(first->subviews().empty());
    ASSERT_EQ(second->subviews().size(), 1u);
    EXPECT_EQ(child->superview(), second);
}

TEST(ViewTests, RendersAColouredSubviewAtTheGivenScale) {
    auto root = std::make_shared<View>(Rect{{0, 0}, {40, 30}});
    root->setBackgroundColor(QuorvanePlatform::ViewColor{1, 1, 1, 1});
    auto red = std::make_shared<View>(Rect{{10, 5}, {20, 10}});
    red->setBackgroundColor(QuorvanePlatform::ViewColor{1, 0, 0, 1});
    root->addSubview(red);

    // At scale 2 the image keeps its size in points (40x30) but has 80x60 pixels.
    auto image = root->renderImage(2);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (QuorvanePlatform::Size{40, 30}));
    EXPECT_EQ(image->pixelWidth(), 80);
    EXPECT_EQ(image->pixelHeight(), 60);
    // The red view covers points (10,5) to (30,15), which are pixels (20,10) through (59,29).
    EXPECT_EQ(pixelAt(*image, 19, 9), 0xFFFFFFFFu);   // just outside, above and left
    EXPECT_EQ(pixelAt(*image, 20, 10), 0xFFFF0000u);  // the subview's first pixel
    EXPECT_EQ(pixelAt(*image, 59, 29), 0xFFFF0000u);  // its last pixel
    EXPECT_EQ(pixelAt(*image, 60, 30), 0xFFFFFFFFu);

    // Scrolling the root moves what it shows.
    root->setBounds({{10, 5}, {40, 30}});
    auto scrolled = root->renderImage(2);
    ASSERT_TRUE(scrolled);
    EXPECT_EQ(pixelAt(*scrolled, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(pixelAt(*scrolled, 40, 20), 0xFFFFFFFFu);
}

TEST(ViewTests, RoundsTheBackgroundByTheLayersCornerRadiusKeptWithinHalfTheShorterSide) {
    struct Case {
        double radius;
        bool cornerCut;
    };
    for (auto [radius, cornerCut] :
         {Case{0, false}, Case{-4, false}, Case{std::nan(""), false}, Case{10, true}, Case{1e9, true}}) {
        SCOPED_TRACE(radius);
        auto root = std::make_shared<View>(Rect{{0, 0}, {60, 50}});
        root->setBackgroundColor(QuorvanePlatform::ViewColor{1, 1, 1, 1});
        auto card = std::make_shared<View>(Rect{{10, 10}, {40, 30}});
        card->setBackgroundColor(QuorvanePlatform::ViewColor{1, 0, 0, 1});
        card->layer().setCornerRadius(radius);
        root->addSubview(card);
        // A sibling drawn after the rounded card is still drawn.
        auto after = std::make_shared<View>(Rect{{0, 45}, {60, 5}});  // drawn after the card
        after->setBackgroundColor(QuorvanePlatform::ViewColor{0, 0, 1, 1});
        root->addSubview(after);

        auto image = root->renderImage(1);
        ASSERT_TRUE(image);
        EXPECT_EQ(pixelAt(*image, 30, 25), 0xFFFF0000u);
        // (11,11) is one pixel inside the card's top-left corner, outside a rounded edge, so the
        // root's white shows there.
        EXPECT_EQ(pixelAt(*image, 11, 11), cornerCut ? 0xFFFFFFFFu : 0xFFFF0000u);
        EXPECT_EQ(pixelAt(*image, 30, 47), 0xFF0000FFu) << "a later view is still drawn";
    }
}

TEST(ViewTests, RendersNothingForEmptyBoundsOrABadScale) {
    // Zero width or a scale of 0 gives no image.
    EXPECT_EQ(View(Rect{{0, 0}, {0, 10}}).renderImage(2), nullptr);
    EXPECT_EQ(View(Rect{{0, 0}, {10, 10}}).renderImage(0), nullptr);
}

TEST(ApplicationTests, AWindowSceneListsOnlyTheWindowsStillHeld) {
    QuorvanePlatform::WindowScene scene;
    auto first = std::make_shared<Window>();
    auto second = std::make_shared<Window>();
    scene.addWindow(first);
    scene.addWindow(second);
    // Adding a window that is already listed moves it to the end instead of listing it twice.
    scene.addWindow(first);  // already there: moves to the end
    EXPECT_EQ(scene.windows(), (std::vector<std::shared_ptr<Window>>{second, first}));
    // The scene does not keep a window alive: once the last outside holder lets go, the window
    // drops out of the list.
    second.reset();
    EXPECT_EQ(scene.windows(), (std::vector<std::shared_ptr<Window>>{first}));
    // Each Window gets its own identifier.
    EXPECT_NE(first->identifier(), Window().identifier());
}

}  // namespace
