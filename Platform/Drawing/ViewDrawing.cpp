/*
 * Paints a tree of views by recursion. The layer receives two callbacks: one paints everything
 * inside the view and calls drawView for each subview, the other supplies the pixels of the
 * background the view covers. Inside the callbacks only the context they are handed is used, as it
 * need not be the one drawView was given.
 */
#include "Platform/Drawing/ViewDrawing.h"

#include "Platform/Drawing/CoveredBackground.h"
#include "Platform/Drawing/GraphicsContext.h"
#include "Platform/Drawing/LayerDrawing.h"
#include "Platform/Drawing/ViewContentDrawing.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/View.h"

#include <cairo.h>

namespace platform {

void ViewDrawing::drawView(cairo_t* context, const View& view) {
    const auto covered = [&view](cairo_t* inner, const PixelRect& open) {
        return CoveredBackground::pixelsOf(inner, view, open);
    };
    LayerDrawing::draw(
        context, *view.layer(),
        [&view](cairo_t* inner) {
            LayerDrawing::drawShapeOf(inner, *view.layer());
            ViewContentDrawing::drawContent(inner, view);
            {
                // Confines drawRect to the bounds and undoes what it changes in cairo's state. The
                // scope serves drawRect, which is passed no context.
                cairo_save(inner);
                const Rect b = view.bounds();
                cairo_rectangle(inner, b.minX(), b.minY(), b.width(), b.height());
                cairo_clip(inner);
                GraphicsContext::Scope scope(inner);
                view.drawRect(b);
                cairo_restore(inner);
            }
            LayerDrawing::drawSublayers(inner, *view.layer());
            const double opacity = ViewContentDrawing::subviewOpacity(view);
            // Grouping fades the subviews as one picture; faded singly, overlapping ones would
            // show through each other. The same test guards the pop, so the two stay paired.
            if (opacity < 1) cairo_push_group(inner);
            for (const auto& subview : view.subviews())
                drawView(inner, *subview);
            if (opacity < 1) {
                cairo_pop_group_to_source(inner);
                cairo_paint_with_alpha(inner, opacity);
            }
            ViewContentDrawing::drawOverlay(inner, view);
        },
        covered);
}

} // namespace platform
