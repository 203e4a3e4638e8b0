#include "platform/ui/RoundedRectangleMasks.h"

#include <cairo.h>

#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/foundation/Hasher.h"
#include "platform/ui/RoundedRectangle.h"
#include "platform/ui/SharedPixels.h"

namespace QuorvanePlatform {
namespace {

// Compositing a mask costs a few instructions a pixel; scan-converting costs a few thousand a
// row along curves and edges off the pixel grid, and little along straight edges on it. Past
// about this many pixels the path is the cheaper way for most shapes.
constexpr double largestMaskArea = 64 * 1024;
// What all kept masks may hold together; past it they are forgotten all at once.
constexpr std::size_t keptBytesBound = 1024 * 1024;

// A shape in device pixels, placed within its mask, with what else decides its coverage.
struct Shape {
    double x, y, width, height, radius;
    double lineWidth;  // 0 for a fill
    cairo_antialias_t antialias;
    double tolerance;
    cairo_line_join_t join;

    bool operator==(const Shape&) const = default;
};

struct ShapeHash {
    std::size_t operator()(const Shape& shape) const {
        Hasher hasher;
        for (double value :
             {shape.x, shape.y, shape.width, shape.height, shape.radius, shape.lineWidth, shape.tolerance}) {
            hasher.combine(std::hash<double>{}(value));
        }
        hasher.combine(static_cast<std::size_t>(shape.antialias) << 8 | static_cast<std::size_t>(shape.join));
        return hasher.state;
    }
};

struct Coverage {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<unsigned char> alpha;
};

std::shared_ptr<const Coverage> rasterise(const Shape& shape, int width, int height) {
    auto coverage = std::make_shared<Coverage>();
    coverage->width = width;
    coverage->height = height;
    coverage->stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
    coverage->alpha.assign(static_cast<std::size_t>(coverage->stride) * height, 0);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(coverage->alpha.data(), CAIRO_FORMAT_A8, width, height, coverage->stride);
    cairo_t* context = cairo_create(surface);
    cairo_set_antialias(context, shape.antialias);
    cairo_set_tolerance(context, shape.tolerance);
    addRoundedRectangle(context, {{shape.x, shape.y}, {shape.width, shape.height}}, shape.radius);
    if (shape.lineWidth > 0) {
        cairo_set_line_join(context, shape.join);
        cairo_set_line_width(context, shape.lineWidth);
        cairo_stroke(context);
    } else {
        cairo_fill(context);
    }
    bool drawn = cairo_status(context) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    return drawn ? coverage : nullptr;
}

// Masks are made on whichever thread draws; each is written once, before it is shared. The
// cache lives as long as the process, so a thread still drawing at exit finds it.
class Masks {
public:
    static Masks& shared() {
        static Masks& masks = *new Masks;
        return masks;
    }

    std::shared_ptr<const Coverage> coverage(const Shape& shape, int width, int height) {
        std::lock_guard lock(mutex_);
        if (auto found = kept_.find(shape); found != kept_.end()) return found->second;
        auto made = rasterise(shape, width, height);
        if (!made) return nullptr;
        if (keptBytes_ + made->alpha.size() > keptBytesBound) {
            kept_.clear();
            keptBytes_ = 0;
        }
        keptBytes_ += made->alpha.size();
        kept_.emplace(shape, made);
        return made;
    }

private:
    std::mutex mutex_;
    std::unordered_map<Shape, std::shared_ptr<const Coverage>, ShapeHash> kept_;
    std::size_t keptBytes_ = 0;
};

// Composites the kept coverage of the shape; false, having drawn nothing, where it cannot
// stand in for the path.
bool drawThroughMask(cairo_t* context, const Rect& rect, double radius, double lineWidth) {
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    double scale = matrix.xx;
    bool translatesAndScales = matrix.xy == 0 && matrix.yx == 0 && matrix.yy == scale && scale > 0;
    if (!translatesAndScales || !(radius > 0) || !(rect.width() > 0 && rect.height() > 0)) return false;
    if (lineWidth > 0 && cairo_get_dash_count(context) > 0) return false;

    // Where the shape's ink lies on the target: a stroke reaches half its width past the path.
    double reach = lineWidth / 2 * scale;
    double left = matrix.x0 + rect.minX() * scale - reach;
    double top = matrix.y0 + rect.minY() * scale - reach;
    double right = matrix.x0 + rect.maxX() * scale + reach;
    double bottom = matrix.y0 + rect.maxY() * scale + reach;
    double originX = std::floor(left);
    double originY = std::floor(top);
    double width = std::ceil(right) - originX;
    double height = std::ceil(bottom) - originY;
    bool fits = std::isfinite(originX) && std::isfinite(originY) && std::abs(originX) < 1e9 &&
                std::abs(originY) < 1e9 && width >= 1 && height >= 1 && width * height <= largestMaskArea;
    if (!fits) return false;

    Shape shape{left - originX + reach,
                top - originY + reach,
                rect.width() * scale,
                rect.height() * scale,
                radius * scale,
                lineWidth * scale,
                cairo_get_antialias(context),
                cairo_get_tolerance(context),
                lineWidth > 0 ? cairo_get_line_join(context) : CAIRO_LINE_JOIN_MITER};
    auto coverage = Masks::shared().coverage(shape, static_cast<int>(width), static_cast<int>(height));
    if (!coverage) return false;

    cairo_pattern_t* mask = patternOverSharedPixels(coverage->alpha.data(), CAIRO_FORMAT_A8, coverage->width,
                                                    coverage->height, coverage->stride, coverage);
    cairo_matrix_t placed;
    cairo_matrix_init_translate(&placed, -originX, -originY);
    cairo_pattern_set_matrix(mask, &placed);
    cairo_save(context);
    cairo_identity_matrix(context);
    cairo_mask(context, mask);
    cairo_restore(context);
    cairo_pattern_destroy(mask);
    return true;
}

}  // namespace

void fillRoundedRectangle(cairo_t* context, const Rect& rect, double radius) {
    if (drawThroughMask(context, rect, radius, 0)) return;
    cairo_new_path(context);
    addRoundedRectangle(context, rect, radius);
    cairo_fill(context);
}

void strokeRoundedRectangle(cairo_t* context, const Rect& rect, double radius, double lineWidth) {
    if (lineWidth > 0 && drawThroughMask(context, rect, radius, lineWidth)) return;
    cairo_new_path(context);
    addRoundedRectangle(context, rect, radius);
    cairo_set_line_width(context, lineWidth);
    cairo_stroke(context);
}

}  // namespace QuorvanePlatform
