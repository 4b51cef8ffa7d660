#pragma once

#include "Platform/Drawing/PixelBuffer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class View;

// Draws what the device would show, with Cairo. Pending layout runs first, as it would before the
// device draws. Main thread only.
class ScreenRenderer {
public:
    // The whole screen, in pixels at the screen's scale (375 x 667 points at 2 unless the
    // application facts say otherwise): every visible window bottom to top, the keyboard while it
    // is up, the status bar unless it is hidden. Where no window covers the screen it is black.
    static PixelBuffer renderScreen();
    // The same over `buffer`, whose memory serves again when it has the screen's size (the screen
    // is painted whole, so what it held does not show through).
    static void renderScreen(PixelBuffer& buffer);
    // The screen as a PNG file; empty when it cannot be encoded.
    static std::optional<std::string> renderScreenPNG();
    // One view and everything in it, on a transparent picture of its size (its frame's origin at
    // the top-left corner).
    static PixelBuffer renderView(const std::shared_ptr<View>& view, double scale = 2);
    // How many whole screens were drawn in the process, so a screen left still can be seen to
    // cost nothing.
    static uint64_t screensDrawn();
};

} // namespace platform
