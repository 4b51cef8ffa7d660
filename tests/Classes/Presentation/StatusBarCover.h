#pragma once

#include "Platform/Device/Application.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/UI/Rect.h"
#include "tests/Platform/Drawing/PixelProbe.h"

namespace presentationtest {

// The pixels of `region` (screen points) that the status bar changes: none where a window lies
// over it.
inline int statusBarPixelsOver(const platform::Rect& region) {
    const auto withStatusBar = platform::ScreenRenderer::renderScreen();
    platform::Application::shared()->setStatusBarHidden(true);
    const auto hidden = platform::ScreenRenderer::renderScreen();
    platform::Application::shared()->setStatusBarHidden(false);
    return drawtest::differingPixels(withStatusBar, hidden, region);
}

} // namespace presentationtest
