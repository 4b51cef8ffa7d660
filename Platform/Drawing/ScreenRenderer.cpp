#include "Platform/Drawing/ScreenRenderer.h"

#include "Platform/Device/Application.h"
#include "Platform/Device/Screen.h"
#include "Platform/Drawing/Canvas.h"
#include "Platform/Drawing/ImageSurfaceCache.h"
#include "Platform/Drawing/KeyboardDrawing.h"
#include "Platform/Drawing/StatusBarDrawing.h"
#include "Platform/Drawing/ViewContentDrawing.h"
#include "Platform/Drawing/ViewDrawing.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Main thread only.
uint64_t gScreensDrawn = 0;

// A side longer than this is not drawn: the picture stays empty rather than take all memory.
constexpr double kMaxSide = 16384;

int pixels(double points, double scale) {
    const double side = std::ceil(points * scale);
    return side > 0 && side <= kMaxSide ? static_cast<int>(side) : 0;
}

std::string currentTime() {
    static const DateFormatter formatter = [] {
        DateFormatter made;
        made.setDateFormat("h:mm a");
        return made;
    }();
    return formatter.stringFromDate(Clock::current()->now());
}

// Whether the view, or one drawn within it, fills every pixel of `screen` with its opaque
// background, drawn as LayerDrawing draws it, so that nothing beneath shows. `origin` is where
// its superview's coordinates start on the screen.
bool coversScreen(const View& view, Point origin, const Rect& screen, double scale) {
    const Layer& layer = *view.layer();
    if (layer.isHidden() || layer.opacity() < 1 || layer.mask() ||
        !layer.presentationTransform().isIdentity())
        return false;
    const Rect bounds = layer.bounds();
    const Point corner{origin.x + layer.position().x - bounds.size.width / 2,
                       origin.y + layer.position().y - bounds.size.height / 2};
    const bool spans = corner.x <= screen.minX() && corner.x + bounds.size.width >= screen.maxX() &&
                       corner.y <= screen.minY() && corner.y + bounds.size.height >= screen.maxY();
    const auto& color = layer.backgroundColor();
    if (spans && layer.cornerRadius() <= 0 && color && color->alpha >= 1) return true;
    if (layer.masksToBounds() && (!spans || layer.cornerRadius() > 0)) return false;
    if (ViewContentDrawing::subviewOpacity(view) < 1) return false;
    // Scrolled content lands on whole pixels.
    const Point inner{corner.x - std::round(bounds.origin.x * scale) / scale,
                      corner.y - std::round(bounds.origin.y * scale) / scale};
    const auto& subviews = view.subviews();
    return std::any_of(subviews.begin(), subviews.end(), [&](const auto& subview) {
        return coversScreen(*subview, inner, screen, scale);
    });
}

} // namespace

uint64_t ScreenRenderer::screensDrawn() {
    return gScreensDrawn;
}

PixelBuffer ScreenRenderer::renderScreen() {
    PixelBuffer buffer(0, 0);
    renderScreen(buffer);
    return buffer;
}

void ScreenRenderer::renderScreen(PixelBuffer& buffer) {
    QV_ASSERT_MAIN_THREAD();
    ++gScreensDrawn;
    ImageSurfaceCache::shared().beginFrame();
    WindowStack::shared().layoutVisibleWindows();
    const auto screen = Screen::mainScreen();
    const Rect bounds = screen->bounds();
    const double scale = screen->scale();
    const int width = pixels(bounds.width(), scale);
    const int height = pixels(bounds.height(), scale);
    if (buffer.width() != width || buffer.height() != height) buffer = PixelBuffer(width, height);
    {
        Canvas canvas(buffer, scale);
        cairo_t* context = canvas.context();
        const auto windows = WindowStack::shared().windows();
        // Black everywhere first costs a pass over every pixel, wasted under an opaque window.
        if (std::none_of(windows.begin(), windows.end(), [&](const auto& window) {
                return coversScreen(*window, {0, 0}, bounds, scale);
            })) {
            cairo_set_source_rgb(context, 0, 0, 0);
            cairo_paint(context);
        }
        for (const auto& window : windows)
            ViewDrawing::drawView(context, *window);
        KeyboardDrawing::draw(context);
        const auto application = Application::shared();
        if (!application->isStatusBarHidden())
            StatusBarDrawing::draw(context, application->statusBarFrame(),
                                   application->statusBarStyle(), currentTime());
    }
}

std::optional<std::string> ScreenRenderer::renderScreenPNG() {
    return renderScreen().pngData();
}

PixelBuffer ScreenRenderer::renderView(const std::shared_ptr<View>& view, double scale) {
    QV_ASSERT_MAIN_THREAD();
    if (!view || !(scale > 0)) return PixelBuffer(0, 0);
    view->layoutIfNeeded();
    const Rect frame = view->frame();
    PixelBuffer buffer(pixels(frame.width(), scale), pixels(frame.height(), scale));
    {
        Canvas canvas(buffer, scale);
        cairo_translate(canvas.context(), -frame.minX(), -frame.minY());
        ViewDrawing::drawView(canvas.context(), *view);
    }
    return buffer;
}

} // namespace platform
