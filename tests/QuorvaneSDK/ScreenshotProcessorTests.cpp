// The merge of window images and areas, and the JPEG that comes out, read back pixel by pixel.

#include <gtest/gtest.h>

#include <cairo.h>
#include <turbojpeg.h>
#include <cstdlib>
#include <memory>

#include "QuorvaneSDK/Capture/ScreenshotProcessor.h"
#include "WindowSceneFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace QuorvaneSDK {
namespace {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

std::ostream& operator<<(std::ostream& out, const Rgb& rgb) {
    return out << "rgb(" << rgb.red << ", " << rgb.green << ", " << rgb.blue << ")";
}

// A JPEG decoded to 8-bit RGB.
struct DecodedJpeg {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    Rgb at(int x, int y) const {
        auto offset = 3 * (static_cast<std::size_t>(y) * width + x);
        return {rgb[offset], rgb[offset + 1], rgb[offset + 2]};
    }
};

DecodedJpeg decode(const std::vector<std::uint8_t>& jpeg) {
    DecodedJpeg decoded;
    tjhandle decompressor = tjInitDecompress();
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(decompressor, jpeg.data(), jpeg.size(), &decoded.width, &decoded.height, &subsampling,
                            &colorspace) == 0) {
        decoded.rgb.resize(3 * static_cast<std::size_t>(decoded.width) * decoded.height);
        if (tjDecompress2(decompressor, jpeg.data(), jpeg.size(), decoded.rgb.data(), decoded.width, 0, decoded.height,
                          TJPF_RGB, 0) != 0) {
            decoded = {};
        }
    }
    tjDestroy(decompressor);
    return decoded;
}

// Within what JPEG loss leaves of a flat colour near an edge.
::testing::AssertionResult looksLike(const Rgb& actual, const Rgb& expected) {
    constexpr int tolerance = 40;
    if (std::abs(actual.red - expected.red) <= tolerance && std::abs(actual.green - expected.green) <= tolerance &&
        std::abs(actual.blue - expected.blue) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not close to " << expected;
}

constexpr Rgb red{255, 0, 0};
constexpr Rgb green{0, 255, 0};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb black{0, 0, 0};
// The overlay's black at alpha 0.25 over red.
constexpr Rgb hudOverRed{191, 0, 0};

Screenshot::WindowInfo window(std::string id, double level, Rgb color, QuorvanePlatform::Size points = {390, 844},
                              double scale = 1) {
    return {std::move(id), level,
            QuorvanePlatform::Image::filled(points, scale, color.red / 255.0, color.green / 255.0, color.blue / 255.0)};
}

class ScreenshotProcessorTest : public ::testing::Test {
protected:
    // Merges and encodes, then decodes the JPEG; fails the test when no JPEG comes out.
    DecodedJpeg merged(std::vector<Screenshot::WindowInfo> windows, std::vector<Screenshot::Area> areas = {}) {
        Screenshot screenshot;
        screenshot.windows = std::move(windows);
        screenshot.areas = std::move(areas);
        auto encoded = processor.mergeAndEncode(screenshot);
        EXPECT_TRUE(encoded.has_value());
        if (!encoded) return {};
        auto decoded = decode(encoded->jpegData);
        EXPECT_EQ(encoded->size, (QuorvanePlatform::Size{double(decoded.width), double(decoded.height)}));
        return decoded;
    }

    ScreenshotProcessor processor{0.9};
};

TEST_F(ScreenshotProcessorTest, TheJpegHasOnePixelPerPointWhateverTheScreenScale) {
    for (double scale : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(scale);
        auto jpeg = merged({window("W", 0, blue, {390, 844}, scale)});
        EXPECT_EQ(jpeg.width, 390);
        EXPECT_EQ(jpeg.height, 844);
        EXPECT_TRUE(looksLike(jpeg.at(0, 0), blue));
        EXPECT_TRUE(looksLike(jpeg.at(389, 843), blue));
    }
}

TEST_F(ScreenshotProcessorTest, WindowsStackByLevelOnTheFirstWindowsCanvas) {
    struct Case {
        const char* name;
        std::vector<Screenshot::WindowInfo> windows;
        Rgb shown;
    };
    std::vector<Case> cases = {
        // The first window is higher: drawn last, although it came first.
        {"higher first", {window("top", 2, red), window("bottom", 0, blue, {200, 300})}, red},
        {"higher last", {window("bottom", 0, blue, {200, 300}), window("top", 2, red)}, red},
        // Equal levels keep the capture order: the later one is on top.
        {"tie, green later", {window("a", 1, red), window("b", 1, green)}, green},
        {"tie, red later", {window("b", 1, green), window("a", 1, red)}, red},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto firstSize = c.windows.front().image->size();
        auto jpeg = merged(c.windows);
        EXPECT_EQ(jpeg.width, firstSize.width);
        EXPECT_EQ(jpeg.height, firstSize.height);
        EXPECT_TRUE(looksLike(jpeg.at(jpeg.width / 2, jpeg.height / 2), c.shown));
        EXPECT_TRUE(looksLike(jpeg.at(jpeg.width - 1, jpeg.height - 1), c.shown));
    }
}

TEST_F(ScreenshotProcessorTest, AreasFollowTheirWindowAndTheOverlaysAreaLiesAboveEverything) {
    auto jpeg = merged({window("top", 1, red), window("bottom", 0, blue)},
                       {
                           HUDArea({{10, 700}, {370, 120}}),  // listed first, painted last
                           SensitiveArea("bottom", {{10, 10}, {100, 100}}),
                           SensitiveArea("top", {{200, 10}, {100, 100}}),
                           SensitiveArea("no such window", {{10, 300}, {100, 100}}),
                       });
    EXPECT_TRUE(looksLike(jpeg.at(60, 60), red)) << "covered by the higher window";
    EXPECT_TRUE(looksLike(jpeg.at(250, 60), black));
    EXPECT_TRUE(looksLike(jpeg.at(60, 350), red)) << "an area of no window is not painted";
    EXPECT_TRUE(looksLike(jpeg.at(195, 760), hudOverRed));
}

TEST_F(ScreenshotProcessorTest, OnlyAPositiveRadiusRoundsTheCorners) {
    struct Case {
        double radius;
        Rgb nearCorner;
    };
    for (auto [radius, nearCorner] : {Case{0, black}, Case{-5, black}, Case{16, red}}) {
        SCOPED_TRACE(radius);
        Screenshot::Area area = SensitiveArea("W", {{100, 100}, {200, 200}});
        area.roundedCorners = radius;
        auto jpeg = merged({window("W", 0, red)}, {area});
        // Three points inside the corner, outside a 16-point arc.
        EXPECT_TRUE(looksLike(jpeg.at(103, 103), nearCorner));
        EXPECT_TRUE(looksLike(jpeg.at(200, 200), black));
    }
}

TEST_F(ScreenshotProcessorTest, WithoutAnImageToMergeThereIsNoFrame) {
    EXPECT_EQ(processor.mergeAndEncode(Screenshot{}).error(), ScreenshotProcessing::Failure::noImage);
    Screenshot noPixels;
    noPixels.windows = {{"W", 0, nullptr}, window("X", 0, red)};
    EXPECT_EQ(processor.mergeAndEncode(noPixels).error(), ScreenshotProcessing::Failure::noImage);
}

TEST_F(ScreenshotProcessorTest, TheQualityChangesTheEncoding) {
    Screenshot screenshot;
    screenshot.windows = {window("W", 0, red)};
    for (int i = 0; i < 40; ++i) { screenshot.areas.push_back(SensitiveArea("W", {{5.0 * i, 7.0 * i}, {30, 11}})); }
    auto low = ScreenshotProcessor{0.1}.mergeAndEncode(screenshot);
    auto high = ScreenshotProcessor{1.0}.mergeAndEncode(screenshot);
    ASSERT_TRUE(low && high);
    EXPECT_LT(low->jpegData.size(), high->jpegData.size());
}

// Windows captured by the SDK's own screen, merged and encoded by the processor.
class CapturedFrameTest : public QuorvaneSDKTests::WindowSceneTest {
protected:
    // A redacted view of `color` in `window`'s root view.
    void addRedactedView(QuorvanePlatform::Window& window, QuorvanePlatform::Rect frame,
                         QuorvanePlatform::ViewColor color) {
        auto view = std::make_shared<QuorvanePlatform::View>(frame);
        view->setBackgroundColor(color);
        view->setTag(DataRedactionTag);
        window.rootView()->addSubview(view);
    }

    ScreenshotProcessor processor{0.9};
};

TEST_F(CapturedFrameTest, EachWindowsRedactionCoversItsViewWhereverItsImageIsScaled) {
    // The application's window gives the canvas; a smaller, transparent window above it is
    // scaled up twice to the canvas, its green card with it.
    auto application = addWindow({390, 844});
    addRedactedView(*application, {{20, 40}, {100, 50}}, {0, 0, 1, 1});
    auto small = addWindow({195, 422}, 1);
    small->rootView()->setBackgroundColor(std::nullopt);
    addRedactedView(*small, {{100, 300}, {60, 40}}, {0, 1, 0, 1});

    auto screenshot = screen.captureScreenshot();
    ASSERT_TRUE(screenshot);
    ASSERT_EQ(screenshot->areas.size(), 2u);
    auto encoded = processor.mergeAndEncode(*screenshot);
    ASSERT_TRUE(encoded.has_value());
    auto jpeg = decode(encoded->jpegData);
    ASSERT_EQ(jpeg.width, 390);
    ASSERT_EQ(jpeg.height, 844);

    constexpr Rgb white{255, 255, 255};
    constexpr int margin = 3;  // past the one-point outline and what JPEG blurs at an edge
    // Where each card lies in the merged frame.
    for (QuorvanePlatform::Rect card :
         {QuorvanePlatform::Rect{{20, 40}, {100, 50}}, QuorvanePlatform::Rect{{200, 600}, {120, 80}}}) {
        SCOPED_TRACE(::testing::Message() << "card at " << card.minX() << "," << card.minY());
        int left = int(card.minX()), top = int(card.minY()), right = int(card.maxX()), bottom = int(card.maxY());
        for (int x = left + margin; x < right - margin; x += 4) {
            for (int y = top + margin; y < bottom - margin; y += 4) {
                ASSERT_TRUE(looksLike(jpeg.at(x, y), black)) << "inside at " << x << "," << y;
            }
        }
        for (int x = left; x < right; x += 4) {
            ASSERT_TRUE(looksLike(jpeg.at(x, top - margin - 1), white)) << "above at " << x;
            ASSERT_TRUE(looksLike(jpeg.at(x, bottom + margin), white)) << "below at " << x;
        }
        for (int y = top; y < bottom; y += 4) {
            ASSERT_TRUE(looksLike(jpeg.at(left - margin - 1, y), white)) << "left of it at " << y;
            ASSERT_TRUE(looksLike(jpeg.at(right + margin, y), white)) << "right of it at " << y;
        }
    }
}

// How far two merged frames of one size lie apart (channels from 0 to 255): pixel by pixel,
// and over blocks of 6 x 6 pixels, where anti-aliasing evens out but a view drawn elsewhere, in
// another colour or not at all still shows.
struct Difference {
    double mean = 0;
    double worstBlock = 0;

    friend std::ostream& operator<<(std::ostream& out, const Difference& d) {
        return out << "mean " << d.mean << ", worst 6 x 6 block " << d.worstBlock;
    }
};

Difference difference(const QuorvanePlatform::Image& a, const QuorvanePlatform::Image& b) {
    constexpr int block = 6;
    auto channel = [](const QuorvanePlatform::Image& image, int x, int y, int c) {
        return int(image.pixels()[static_cast<std::size_t>(y) * image.stride() + 4 * x + c]);
    };
    Difference result;
    std::uint64_t sum = 0;
    for (int top = 0; top + block <= a.pixelHeight(); top += block) {
        for (int left = 0; left + block <= a.pixelWidth(); left += block) {
            for (int c = 0; c < 3; ++c) {  // the fourth byte of RGB24 is unused
                int blockA = 0, blockB = 0;
                for (int y = top; y < top + block; ++y) {
                    for (int x = left; x < left + block; ++x) {
                        blockA += channel(a, x, y, c);
                        blockB += channel(b, x, y, c);
                        sum += std::abs(channel(a, x, y, c) - channel(b, x, y, c));
                    }
                }
                result.worstBlock = std::max(result.worstBlock, std::abs(blockA - blockB) / double(block * block));
            }
        }
    }
    result.mean = double(sum) / (3.0 * (a.pixelWidth() / block) * block * (a.pixelHeight() / block) * block);
    return result;
}

// A new image of a third of `image`'s pixels each way, each the average of 3 x 3 (premultiplied
// ARGB32 averages channel by channel), at `scale`.
std::shared_ptr<const QuorvanePlatform::Image> averaged3x3(const QuorvanePlatform::Image& image, double scale) {
    int width = image.pixelWidth() / 3;
    int height = image.pixelHeight() / 3;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    unsigned char* out = cairo_image_surface_get_data(surface);
    int outStride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 3; ++dy) {
                    for (int dx = 0; dx < 3; ++dx) {
                        sum +=
                            image
                                .pixels()[static_cast<std::size_t>(3 * y + dy) * image.stride() + 4 * (3 * x + dx) + c];
                    }
                }
                out[static_cast<std::size_t>(y) * outStride + 4 * x + c] = static_cast<unsigned char>((sum + 4) / 9);
            }
        }
    }
    cairo_surface_mark_dirty(surface);
    return QuorvanePlatform::Image::adopting(surface, scale);
}

TEST_F(CapturedFrameTest, WindowsRenderedForTheCanvasLookAsOnScreenAtLeastAsCloselyAsTheShrunkScreenScale) {
    // Text, rounded and outlined views, a translucent layer and edges between pixels, in the
    // application's window and in a smaller one above it that is scaled to the canvas.
    auto application = addWindow({390, 844});
    auto root = application->rootView();
    root->setBackgroundColor(QuorvanePlatform::ViewColor{0.95, 0.95, 0.97, 1});
    for (int row = 0; row < 10; ++row) {
        auto cell =
            std::make_shared<QuorvanePlatform::View>(QuorvanePlatform::Rect{{12.5, 20 + row * 61.3}, {365, 52}});
        cell->setBackgroundColor(QuorvanePlatform::ViewColor{1, 1, 1, 1});
        cell->layer().setCornerRadius(10);
        cell->layer().setBorderWidth(1);
        cell->layer().setBorderColor(QuorvanePlatform::ViewColor{0.2, 0.4, 0.8, 1});
        auto text = std::make_shared<QuorvanePlatform::Label>(QuorvanePlatform::Rect{{14, 14}, {330, 24}});
        text->setText("Order " + std::to_string(1000 + row) + " was sent on Tuesday");
        cell->addSubview(text);
        root->addSubview(cell);
    }
    auto dim = std::make_shared<QuorvanePlatform::View>(QuorvanePlatform::Rect{{0, 300.25}, {390, 200}});
    dim->setBackgroundColor(QuorvanePlatform::ViewColor{0, 0, 0, 1});
    dim->setAlpha(0.3);
    root->addSubview(dim);
    addRedactedView(*application, {{24, 700}, {342, 56}}, {1, 1, 1, 1});
    auto small = addWindow({195, 422}, 1);
    small->rootView()->setBackgroundColor(std::nullopt);
    auto badge = std::make_shared<QuorvanePlatform::View>(QuorvanePlatform::Rect{{120.3, 20.7}, {60, 30}});
    badge->setBackgroundColor(QuorvanePlatform::ViewColor{0.9, 0.2, 0.2, 1});
    badge->layer().setCornerRadius(15);
    small->rootView()->addSubview(badge);

    auto screenshot = screen.captureScreenshot();
    ASSERT_TRUE(screenshot);
    ASSERT_EQ(screenshot->windows.size(), 2u);
    auto now = processor.renderImage(screenshot->windows, screenshot->areas);

    // The same windows rendered at the screen's scale of 3, as captures did before, and a
    // reference of what the screen shows: each window at three times the scale that maps it
    // onto the canvas, every 3 x 3 pixels averaged into one.
    auto before = screenshot->windows;
    auto reference = screenshot->windows;
    for (std::size_t index = 0; index < before.size(); ++index) {
        const auto& view = *windows[index]->rootView();
        before[index].image = view.renderImage(3);
        double scale = 390 / view.bounds().width();
        reference[index].image = averaged3x3(*view.renderImage(3 * scale), scale);
    }
    auto shrunk = processor.renderImage(before, screenshot->areas);
    auto truth = processor.renderImage(reference, screenshot->areas);

    ASSERT_TRUE(now && shrunk && truth);
    ASSERT_EQ(now->pixelWidth(), 390);
    ASSERT_EQ(now->pixelHeight(), 844);
    for (const auto* other : {shrunk.get(), truth.get()}) {
        ASSERT_EQ(other->pixelWidth(), now->pixelWidth());
        ASSERT_EQ(other->pixelHeight(), now->pixelHeight());
    }
    auto nowApart = difference(*now, *truth);
    auto beforeApart = difference(*shrunk, *truth);
    SCOPED_TRACE(::testing::Message() << "now: " << nowApart << "; before: " << beforeApart
                                      << "; now against before: " << difference(*now, *shrunk));
    // Glyph edges differ a little; shapes, colours and places do not.
    EXPECT_LT(nowApart.mean, beforeApart.mean);
    EXPECT_LT(nowApart.worstBlock, beforeApart.worstBlock);
    // A view one pixel off along a sharp edge moves a block by about 40.
    EXPECT_LT(nowApart.worstBlock, 28);
}

// Windows stacked the plain way: the lowest drawn straight onto a clear canvas, each one above
// it drawn whole into a clear layer of the canvas's size that is then laid over the canvas.
std::vector<std::uint32_t> stackedThroughWholeLayers(const std::vector<Screenshot::WindowInfo>& windows, int width,
                                                     int height) {
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* context = cairo_create(canvas);
    QuorvanePlatform::Rect bounds{{0, 0}, {double(width), double(height)}};
    for (std::size_t index = 0; index < windows.size(); ++index) {
        if (index == 0) {
            windows[index].image->draw(context, bounds);
            continue;
        }
        cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* layerContext = cairo_create(layer);
        windows[index].image->draw(layerContext, bounds);
        cairo_destroy(layerContext);
        cairo_set_source_surface(context, layer, 0, 0);
        cairo_paint(context);
        cairo_set_source_rgb(context, 0, 0, 0);
        cairo_surface_destroy(layer);
    }
    cairo_destroy(context);
    cairo_surface_flush(canvas);
    std::vector<std::uint32_t> pixels;
    const unsigned char* data = cairo_image_surface_get_data(canvas);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(canvas));
        for (int x = 0; x < width; ++x) pixels.push_back(row[x] & 0xFFFFFF);
    }
    cairo_surface_destroy(canvas);
    return pixels;
}

std::vector<std::uint32_t> colourPixels(const QuorvanePlatform::Image& image) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image.pixelHeight(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.pixels() + y * image.stride());
        for (int x = 0; x < image.pixelWidth(); ++x) pixels.push_back(row[x] & 0xFFFFFF);
    }
    return pixels;
}

TEST_F(CapturedFrameTest, WindowsAboveOthersAreLaidOnlyWhereTheyDrawYetGiveTheSamePixels) {
    // Under them an opaque application; above it a translucent card with a border and text at
    // fractional places, a smaller window scaled up to the canvas with a round badge, a window
    // that draws nothing, and one whose drawing runs past the canvas's edge.
    auto application = addWindow({390, 844});
    application->rootView()->setBackgroundColor(QuorvanePlatform::ViewColor{0.95, 0.95, 0.97, 1});
    auto card = std::make_shared<QuorvanePlatform::View>(QuorvanePlatform::Rect{{20.4, 120.6}, {350, 120}});
    card->setBackgroundColor(QuorvanePlatform::ViewColor{0.98, 0.98, 1, 0.9});
    card->layer().setCornerRadius(14);
    card->layer().setBorderWidth(1.5);
    card->layer().setBorderColor(QuorvanePlatform::ViewColor{0.2, 0.4, 0.8, 1});
    auto text = std::make_shared<QuorvanePlatform::Label>(QuorvanePlatform::Rect{{16.3, 16.7}, {300, 24}});
    text->setText("Your session with support is being shared.");
    card->addSubview(text);
    auto overlay = addWindow({390, 844}, 1);
    overlay->rootView()->setBackgroundColor(std::nullopt);
    overlay->rootView()->addSubview(card);
    auto small = addWindow({195, 422}, 2);
    small->rootView()->setBackgroundColor(std::nullopt);
    auto badge = std::make_shared<QuorvanePlatform::View>(QuorvanePlatform::Rect{{120.3, 20.7}, {60, 30}});
    badge->setBackgroundColor(QuorvanePlatform::ViewColor{0.9, 0.2, 0.2, 0.8});
    badge->layer().setCornerRadius(15);
    small->rootView()->addSubview(badge);
    addWindow({390, 844}, 3)->rootView()->setBackgroundColor(std::nullopt);
    auto edge = addWindow({390, 844}, 4);
    edge->rootView()->setBackgroundColor(std::nullopt);
    auto pastEdge = std::make_shared<QuorvanePlatform::View>(QuorvanePlatform::Rect{{-10.5, 800.5}, {420, 80}});
    pastEdge->setBackgroundColor(QuorvanePlatform::ViewColor{0.1, 0.1, 0.1, 0.5});
    pastEdge->layer().setCornerRadius(8);
    edge->rootView()->addSubview(pastEdge);

    auto screenshot = screen.captureScreenshot();
    ASSERT_TRUE(screenshot);
    ASSERT_EQ(screenshot->windows.size(), 5u);
    auto merged = processor.renderImage(screenshot->windows, {});
    ASSERT_TRUE(merged);
    auto expected = stackedThroughWholeLayers(screenshot->windows, 390, 844);
    auto actual = colourPixels(*merged);
    ASSERT_EQ(actual.size(), expected.size());
    std::size_t differing = 0;
    std::size_t first = actual.size();
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (actual[i] == expected[i]) continue;
        if (differing++ == 0) first = i;
    }
    EXPECT_EQ(differing, 0u) << "first at x " << first % 390 << ", y " << first / 390;
}

TEST_F(CapturedFrameTest, ABitmapShownInACapturedWindowReachesTheFrameAfterItsViewLetItGo) {
    auto application = addWindow({390, 844});
    auto bitmap = QuorvanePlatform::Image::filled({100, 100}, 1, 0, 0, 1);
    auto picture = std::make_shared<QuorvanePlatform::ImageView>(QuorvanePlatform::ViewImage::withBitmap(bitmap));
    picture->setFrame({{50, 50}, {100, 100}});
    application->rootView()->addSubview(picture);

    auto screenshot = screen.captureScreenshot();
    ASSERT_TRUE(screenshot);
    // The view shows something else before the frame is merged, and nothing else holds the bitmap.
    picture->setImage(std::nullopt);
    std::weak_ptr<const QuorvanePlatform::Image> weakBitmap = bitmap;
    bitmap.reset();
    auto encoded = processor.mergeAndEncode(*screenshot);
    ASSERT_TRUE(encoded.has_value());
    auto jpeg = decode(encoded->jpegData);
    EXPECT_TRUE(looksLike(jpeg.at(100, 100), blue));
    EXPECT_TRUE(looksLike(jpeg.at(200, 200), Rgb{255, 255, 255}));

    screenshot.reset();
    EXPECT_TRUE(weakBitmap.expired()) << "the frame held the bitmap only while it lived";
}

}  // namespace
}  // namespace QuorvaneSDK
