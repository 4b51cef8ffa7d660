/*
 * Finds the device pixels that later opaque drawing will hide, then lets a painter leave them out.
 * The entry points take scale and origin from the context's matrix and start a Walk, which goes
 * down the view tree in drawing order, narrows the open pixels at clips and collects rectangles
 * until a view that reads its backdrop stops it. The collected rectangles may overlap; a Cairo
 * region subtracts them from an area. The count leans towards too little, since a missed pixel
 * costs a wasted fill but a wrong one leaves a hole.
 */
#include "Platform/Drawing/CoveredBackground.h"

#include "Platform/Drawing/BackdropDrawing.h"
#include "Platform/Drawing/ImageSurfaceCache.h"
#include "Platform/Drawing/ViewContentDrawing.h"
#include "Platform/UI/BarButton.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The pixels an image view's picture paints whole over its background, with `originX` and
// `originY` where its own coordinates start on the device: a picture with no pixel that lets
// anything through, drawn in its own colours.
PixelRect pictureCover(const View& view, double originX, double originY, double scaleX,
                       double scaleY) {
    const auto* imageView = dynamic_cast<const ImageView*>(&view);
    if (!imageView) return {};
    const auto& image = imageView->currentImage();
    const auto rect = imageView->imageRect();
    // The null tests stand first because the later ones dereference the image.
    if (!image || !rect || image->renderingMode() == ImageRenderingMode::AlwaysTemplate ||
        std::dynamic_pointer_cast<const BarButton>(view.superview()) ||
        !ImageSurfaceCache::shared().isOpaque(*image))
        return {};
    return PixelRect::inside(originX + scaleX * rect->minX(), originY + scaleY * rect->minY(),
                             originX + scaleX * rect->maxX(), originY + scaleY * rect->maxY());
}

// Goes through the views in the order they are drawn, as LayerDrawing places them, in device
// pixels of an upright user space.
class Walk {
public:
    Walk(double scaleX, double scaleY) : scaleX_(scaleX), scaleY_(scaleY) {}

    // `exact` while the pixels of what is drawn within `view` land as counted here; its own
    // coordinates start at (originX, originY) on the device.
    void subviews(const View& view, double originX, double originY, const PixelRect& open,
                  bool exact) {
        // Once exact is off nothing more is counted, yet the walk goes on, as a view further down
        // that reads its backdrop must still stop it.
        exact = exact && ViewContentDrawing::subviewOpacity(view) >= 1;
        for (const auto& subview : view.subviews()) {
            visit(*subview, originX, originY, open, exact);
            // Tested after each child, so a stop deep in the tree ends the loops at the levels
            // above as well.
            if (stopped_) return;
        }
    }

    void views(const std::vector<std::shared_ptr<Window>>& windows, double originX, double originY,
               const PixelRect& open) {
        for (const auto& window : windows) {
            visit(*window, originX, originY, open, true);
            if (stopped_) return;
        }
    }

    void add(const PixelRect& pixels) {
        if (!pixels.isEmpty()) covered_.push_back(pixels);
    }

    // Empties the walk, hence callable only on one that is given up with std::move.
    std::vector<PixelRect> covered() && { return std::move(covered_); }

private:
    void visit(const View& view, double originX, double originY, PixelRect open, bool exact) {
        const Layer& layer = *view.layer();
        const Rect b = layer.bounds();
        const Point p = layer.position();
        const AffineTransform t = layer.presentationTransform();
        const double values[] = {b.origin.x, b.origin.y, b.size.width, b.size.height, p.x,  p.y,
                                 t.a,        t.b,        t.c,          t.d,           t.tx, t.ty};
        // A view that fails this is skipped with its subviews. It comes before the backdrop test,
        // so a hidden blur doesn't end the walk.
        const bool drawn = !layer.isHidden() && layer.opacity() > 0 &&
                           std::all_of(std::begin(values), std::end(values),
                                       [](double v) { return std::isfinite(v); }) &&
                           t.a * t.d - t.b * t.c != 0;
        if (!drawn) return;
        if (BackdropDrawing::readsBehind(view)) {
            stopped_ = true;
            return;
        }
        // Under a transform the positions worked out below would be wrong, but with exact off they
        // add no pixels.
        exact = exact && layer.opacity() >= 1 && !layer.mask() && t.isIdentity();
        // The position is the layer's centre: at scale 2 from origin 0, a centre of 50 and a width
        // of 40 put the left edge at 60.
        const double left = originX + scaleX_ * (p.x - b.size.width / 2);
        const double top = originY + scaleY_ * (p.y - b.size.height / 2);
        if (exact) {
            // Inside the corners a rounded background or clip is whole.
            const double corner =
                std::clamp(layer.cornerRadius(), 0.0, std::min(b.size.width, b.size.height) / 2);
            // Cutting the radius off all four sides gives up some whole pixels for a single plain
            // rectangle: a 100 by 40 layer with radius 10 counts 80 by 20.
            const PixelRect inside = PixelRect::inside(
                left + scaleX_ * corner, top + scaleY_ * corner,
                left + scaleX_ * (b.size.width - corner), top + scaleY_ * (b.size.height - corner));
            const auto& color = layer.backgroundColor();
            const PixelRect painted = inside.intersection(open);
            if (color && color->alpha >= 1) add(painted);
            // This is the call's own copy, so the narrower clip reaches the picture and subviews
            // but not the siblings.
            if (layer.masksToBounds()) open = open.intersection(inside);
        }
        // Scrolled content lands on whole pixels.
        const double innerX = left - std::round(b.origin.x * scaleX_);
        const double innerY = top - std::round(b.origin.y * scaleY_);
        if (exact) add(pictureCover(view, innerX, innerY, scaleX_, scaleY_).intersection(open));
        subviews(view, innerX, innerY, open, exact);
    }

    double scaleX_;
    double scaleY_;
    std::vector<PixelRect> covered_;
    bool stopped_ = false;
};

} // namespace

std::vector<PixelRect> CoveredBackground::pixelsOf(cairo_t* context, const View& view,
                                                   const PixelRect& open) {
    cairo_matrix_t m;
    cairo_get_matrix(context, &m);
    // The walk knows just a scale and an origin, so a rotated or skewed context counts nothing.
    // The view itself never passes through visit, so its backdrop test has to be made here.
    if (m.xy != 0 || m.yx != 0 || open.isEmpty() || BackdropDrawing::readsBehind(view)) return {};
    Walk walk(m.xx, m.yy);
    // The view's own picture is drawn over its background, before its subviews.
    walk.add(pictureCover(view, m.x0, m.y0, m.xx, m.yy).intersection(open));
    walk.subviews(view, m.x0, m.y0, open, true);
    return std::move(walk).covered();
}

std::vector<PixelRect> CoveredBackground::pixelsOfWindows(
    cairo_t* context, const std::vector<std::shared_ptr<Window>>& windows, const PixelRect& open) {
    cairo_matrix_t m;
    cairo_get_matrix(context, &m);
    if (m.xy != 0 || m.yx != 0 || open.isEmpty()) return {};
    Walk walk(m.xx, m.yy);
    // Each window goes through visit, which makes the backdrop test for it.
    walk.views(windows, m.x0, m.y0, open);
    return std::move(walk).covered();
}

namespace {

// The pixels of `area` outside `covered`; the caller destroys the region.
cairo_region_t* uncovered(const PixelRect& area, const std::vector<PixelRect>& covered) {
    // The maximum edges lie one past the last pixel: 2 to 5 is a width of 3.
    const auto cairoRect = [](const PixelRect& box) {
        return cairo_rectangle_int_t{box.minX, box.minY, box.maxX - box.minX, box.maxY - box.minY};
    };
    const cairo_rectangle_int_t whole = cairoRect(area);
    cairo_region_t* left = cairo_region_create_rectangle(&whole);
    // Subtracting box by box lets them overlap or reach beyond the area without upsetting the
    // result.
    for (const PixelRect& box : covered) {
        const cairo_rectangle_int_t r = cairoRect(box);
        if (!box.isEmpty()) cairo_region_subtract_rectangle(left, &r);
    }
    return left;
}

} // namespace

bool CoveredBackground::coversAll(const std::vector<PixelRect>& covered, const PixelRect& area) {
    cairo_region_t* left = uncovered(area, covered);
    // An empty area counts as covered.
    const bool all = cairo_region_is_empty(left);
    cairo_region_destroy(left);
    return all;
}

CoveredBackground::Left CoveredBackground::clipToUncovered(cairo_t* context, const PixelRect& area,
                                                           const std::vector<PixelRect>& covered) {
    if (covered.empty()) return Left::all;
    cairo_region_t* left = uncovered(area, covered);
    const cairo_rectangle_int_t whole{area.minX, area.minY, area.maxX - area.minX,
                                      area.maxY - area.minY};
    Left result = Left::some;
    if (cairo_region_is_empty(left)) {
        // The clip is left as it was here, so the caller has to check the result and skip its
        // painting.
        result = Left::none;
    } else if (cairo_region_contains_rectangle(left, &whole) == CAIRO_REGION_OVERLAP_IN) {
        result = Left::all;
    } else {
        // A clip of whole pixels passes later drawing's own coverage through unchanged.
        cairo_matrix_t user;
        cairo_get_matrix(context, &user);
        cairo_identity_matrix(context);
        // All rectangles go into one path, since clipping to them in turn would keep only their
        // intersection. The context must come with an empty path, which would otherwise join the
        // clip.
        for (int i = 0; i < cairo_region_num_rectangles(left); ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(left, i, &r);
            cairo_rectangle(context, r.x, r.y, r.width, r.height);
        }
        cairo_clip(context);
        cairo_set_matrix(context, &user);
    }
    cairo_region_destroy(left);
    return result;
}

} // namespace platform
