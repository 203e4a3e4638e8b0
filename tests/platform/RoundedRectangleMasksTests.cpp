#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ui/RoundedRectangle.h"
#include "platform/ui/RoundedRectangleMasks.h"

namespace {

using QuorvanePlatform::Rect;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

struct Shape {
    std::string name;
    Rect rect;
    double radius;
    double lineWidth;  // 0 for a fill
    double scale;
    double alpha;
};

// A canvas with something already on it, so that what a shape blends with shows.
Surface canvas(cairo_format_t format) {
    Surface surface(cairo_image_surface_create(format, 160, 120), &cairo_surface_destroy);
    cairo_t* context = cairo_create(surface.get());
    cairo_set_source_rgb(context, 0.2, 0.6, 0.9);
    cairo_rectangle(context, 0, 0, 80, 120);
    cairo_fill(context);
    cairo_destroy(context);
    return surface;
}

void drawShape(cairo_t* context, const Shape& shape, bool throughMasks) {
    cairo_scale(context, shape.scale, shape.scale);
    cairo_set_source_rgba(context, 0.9, 0.3, 0.1, shape.alpha);
    if (throughMasks) {
        if (shape.lineWidth > 0) {
            QuorvanePlatform::strokeRoundedRectangle(context, shape.rect, shape.radius, shape.lineWidth);
        } else {
            QuorvanePlatform::fillRoundedRectangle(context, shape.rect, shape.radius);
        }
        return;
    }
    QuorvanePlatform::addRoundedRectangle(context, shape.rect, shape.radius);
    if (shape.lineWidth > 0) {
        cairo_set_line_width(context, shape.lineWidth);
        cairo_stroke(context);
    } else {
        cairo_fill(context);
    }
}

Surface drawn(cairo_format_t format, const std::function<void(cairo_t*)>& draw) {
    Surface surface = canvas(format);
    cairo_t* context = cairo_create(surface.get());
    draw(context);
    cairo_destroy(context);
    cairo_surface_flush(surface.get());
    return surface;
}

// A mask holds the shape rasterised at another place on the pixel grid, where rounding can move a
// pixel along a curve by a level or three of 255; anything more is drawn wrong.
constexpr int closeEnough = 4;

// The largest difference of any channel of any pixel.
int largestDifference(cairo_surface_t* a, cairo_surface_t* b) {
    int largest = 0;
    int stride = cairo_image_surface_get_stride(a);
    const unsigned char* left = cairo_image_surface_get_data(a);
    const unsigned char* right = cairo_image_surface_get_data(b);
    for (int y = 0; y < cairo_image_surface_get_height(a); ++y) {
        for (int x = 0; x < cairo_image_surface_get_width(a) * 4; ++x) {
            largest = std::max(largest, std::abs(left[y * stride + x] - right[y * stride + x]));
        }
    }
    return largest;
}

const Shape shapes[] = {
    {"circle on whole pixels", {{10, 10}, {40, 40}}, 20, 0, 1, 1},
    {"card at half pixels, translucent", {{60.5, 20.25}, {70, 30}}, 10, 0, 1, 0.6},
    {"border of a circle", {{10.5, 60.5}, {39, 39}}, 19.5, 1, 1, 1},
    {"thick border, translucent", {{70.3, 65.7}, {60, 40}}, 12, 3, 1, 0.5},
    {"card at screen scale 3", {{5.2, 6.1}, {30, 20}}, 6, 0, 3, 1},
    {"border at screen scale 3", {{10, 12}, {20, 14}}, 5, 0.5, 3, 0.8},
    {"too large for a mask: the path", {{1, 1}, {158, 118}}, 30, 0, 1, 1},
    {"square corners: the path", {{20.5, 20.5}, {50, 50}}, 0, 1, 1, 1},
};

TEST(RoundedRectangleMasksTests, DrawAsThePathWouldOnImagesAndThroughRecordings) {
    for (cairo_format_t format : {CAIRO_FORMAT_RGB24, CAIRO_FORMAT_ARGB32}) {
        for (const auto& shape : shapes) {
            SCOPED_TRACE(shape.name + (format == CAIRO_FORMAT_RGB24 ? " on RGB24" : " on ARGB32"));
            Surface expected = drawn(format, [&](cairo_t* context) { drawShape(context, shape, false); });
            Surface direct = drawn(format, [&](cairo_t* context) { drawShape(context, shape, true); });
            // Twice: the second draw composites the kept mask.
            Surface again = drawn(format, [&](cairo_t* context) { drawShape(context, shape, true); });
            // Recorded, as windows are captured, and replayed onto the canvas.
            Surface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr),
                              &cairo_surface_destroy);
            cairo_t* recorder = cairo_create(recording.get());
            drawShape(recorder, shape, true);
            cairo_destroy(recorder);
            Surface replayed = drawn(format, [&](cairo_t* context) {
                cairo_set_source_surface(context, recording.get(), 0, 0);
                cairo_paint(context);
            });
            EXPECT_LE(largestDifference(expected.get(), direct.get()), closeEnough);
            EXPECT_LE(largestDifference(expected.get(), again.get()), closeEnough);
            EXPECT_LE(largestDifference(expected.get(), replayed.get()), closeEnough);
        }
    }
}

TEST(RoundedRectangleMasksTests, ShapesStayRightOnceTheKeptMasksPassTheirBound) {
    // About 1.4 MB of masks of distinct sizes and places, more than are kept, drawn twice over.
    Shape shape{"", {{3.5, 4}, {100, 110}}, 18, 0, 1, 1};
    for (int round = 0; round < 2; ++round) {
        for (int index = 0; index < 100; ++index) {
            shape.rect.origin.y = index % 2 ? 4.25 : 4.5;
            shape.rect.size.width = 100 + index / 2;
            SCOPED_TRACE("shape " + std::to_string(index) + ", round " + std::to_string(round));
            Surface expected = drawn(CAIRO_FORMAT_RGB24, [&](cairo_t* context) { drawShape(context, shape, false); });
            Surface masked = drawn(CAIRO_FORMAT_RGB24, [&](cairo_t* context) { drawShape(context, shape, true); });
            ASSERT_LE(largestDifference(expected.get(), masked.get()), closeEnough);
        }
    }
}

TEST(RoundedRectangleMasksTests, ARecordingKeepsItsMasksAfterTheyAreForgottenAndReplaysOnOtherThreads) {
    Shape card{"", {{20.5, 10.25}, {90, 60}}, 14, 0, 1, 0.7};
    Shape border{"", {{30.5, 80.5}, {59, 29}}, 9.5, 1, 1, 1};
    Surface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr), &cairo_surface_destroy);
    cairo_t* recorder = cairo_create(recording.get());
    for (const auto& shape : {card, border}) {
        cairo_save(recorder);
        drawShape(recorder, shape, true);
        cairo_restore(recorder);
    }
    cairo_destroy(recorder);
    Surface expected = drawn(CAIRO_FORMAT_RGB24, [&](cairo_t* context) {
        for (const auto& shape : {card, border}) {
            cairo_save(context);
            drawShape(context, shape, false);
            cairo_restore(context);
        }
    });
    // More masks than are kept: the recording's are forgotten by the cache.
    Shape other{"", {{3.5, 4}, {100, 110}}, 18, 0, 1, 1};
    for (int index = 0; index < 100; ++index) {
        other.rect.size.width = 100 + index / 2;
        other.rect.origin.y = index % 2 ? 4.25 : 4.5;
        drawn(CAIRO_FORMAT_RGB24, [&](cairo_t* context) { drawShape(context, other, true); });
    }
    // Replayed where a capture's recording is, on a thread other than the one that drew it, one
    // replay at a time: Cairo does not promise that one recording serves two replays at once.
    std::vector<Surface> replayed;
    for (int thread = 0; thread < 4; ++thread) replayed.push_back(canvas(CAIRO_FORMAT_RGB24));
    for (auto& target : replayed) {
        std::jthread([&recording, surface = target.get()] {
            cairo_t* context = cairo_create(surface);
            cairo_set_source_surface(context, recording.get(), 0, 0);
            cairo_paint(context);
            cairo_destroy(context);
            cairo_surface_flush(surface);
        }).join();
    }
    for (const auto& target : replayed) EXPECT_LE(largestDifference(expected.get(), target.get()), closeEnough);
}

}  // namespace
