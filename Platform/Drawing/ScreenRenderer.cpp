/*
 * Composes a frame by laying out the windows, sizing the buffer, then painting windows, status bar
 * and keyboard through a Canvas over it. The overload that takes a buffer does the work; the one
 * that returns a buffer and the PNG call go through it. renderView takes a shorter path for a
 * single view, with no black ground, status bar or keyboard, and is not counted as a screen.
 */
#include "Platform/Drawing/ScreenRenderer.h"

#include "Platform/Device/Application.h"
#include "Platform/Device/Screen.h"
#include "Platform/Drawing/Canvas.h"
#include "Platform/Drawing/CoveredBackground.h"
#include "Platform/Drawing/ImageSurfaceCache.h"
#include "Platform/Drawing/KeyboardDrawing.h"
#include "Platform/Drawing/StatusBarDrawing.h"
#include "Platform/Drawing/ViewDrawing.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"

#include <cairo.h>

#include <cmath>

namespace platform {

namespace {

// Main thread only.
uint64_t gScreensDrawn = 0;

// A side longer than this is not drawn: the picture stays empty rather than take all memory.
constexpr double kMaxSide = 16384;

// Rounds up so that a partly filled last pixel is kept: 100.3 points at scale 2 make 201 pixels. A
// negative or NaN side fails the comparison and gives 0, like one that is too long.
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

void drawStatusBar(cairo_t* context, const Application& application) {
    StatusBarDrawing::draw(context, application.statusBarFrame(), application.statusBarStyle(),
                           currentTime());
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
    // Layout comes before the windows are measured for coverage and drawn, so both steps see the
    // same frames.
    WindowStack::shared().layoutVisibleWindows();
    const auto screen = Screen::mainScreen();
    const Rect bounds = screen->bounds();
    const double scale = screen->scale();
    const int width = pixels(bounds.width(), scale);
    const int height = pixels(bounds.height(), scale);
    // A buffer of the right size is kept with the last frame still in it, which is why any gap
    // between windows has to be blackened below.
    if (buffer.width() != width || buffer.height() != height) buffer = PixelBuffer(width, height);
    {
        Canvas canvas(buffer, scale);
        cairo_t* context = canvas.context();
        const auto windows = WindowStack::shared().windows();
        // Black everywhere first costs a pass over every pixel, wasted under opaque windows.
        const PixelRect screenPixels{0, 0, width, height};
        if (!CoveredBackground::coversAll(
                CoveredBackground::pixelsOfWindows(context, windows, screenPixels), screenPixels)) {
            cairo_set_source_rgb(context, 0, 0, 0);
            cairo_paint(context);
        }
        // The status bar lies between the windows below its level and those at or above it
        // (error bars, banners, alerts), which cover it.
        const auto application = Application::shared();
        // A hidden bar counts as already drawn, so neither of the two places below draws it.
        bool statusBarDrawn = application->isStatusBarHidden();
        // The bar goes in just before the first window at or above its level, which relies on the
        // windows coming in order from bottom to top.
        for (const auto& window : windows) {
            if (!statusBarDrawn && window->windowLevel() >= Window::kLevelStatusBar) {
                drawStatusBar(context, *application);
                statusBarDrawn = true;
            }
            ViewDrawing::drawView(context, *window);
        }
        // No window reached the bar's level, so it goes over all of them.
        if (!statusBarDrawn) drawStatusBar(context, *application);
        KeyboardDrawing::draw(context);
    }
}

std::optional<std::string> ScreenRenderer::renderScreenPNG() {
    return renderScreen().pngData();
}

PixelBuffer ScreenRenderer::renderView(const std::shared_ptr<View>& view, double scale) {
    QV_ASSERT_MAIN_THREAD();
    // Written as a negation so that a NaN scale is turned away too.
    if (!view || !(scale > 0)) return PixelBuffer(0, 0);
    view->layoutIfNeeded();
    const Rect frame = view->frame();
    PixelBuffer buffer(pixels(frame.width(), scale), pixels(frame.height(), scale));
    {
        Canvas canvas(buffer, scale);
        // Moves the frame's origin to the picture's corner: a view at (20, 50) is drawn from (0,
        // 0).
        cairo_translate(canvas.context(), -frame.minX(), -frame.minY());
        ViewDrawing::drawView(canvas.context(), *view);
    }
    return buffer;
}

} // namespace platform
