/*
 * Answers for size and scale by asking ApplicationInfo on each call, so the shared Screen keeps no
 * copy that could go stale.
 */
#include "Platform/Device/Screen.h"

#include "Platform/Foundation/ApplicationInfo.h"

namespace platform {

std::shared_ptr<Screen> Screen::mainScreen() {
    static const auto screen = std::make_shared<Screen>();
    return screen;
}

Rect Screen::bounds() const {
    const auto info = ApplicationInfo::shared();
    return {0, 0, info->screenWidth(), info->screenHeight()};
}

double Screen::scale() const {
    return ApplicationInfo::shared()->screenScale();
}

} // namespace platform
