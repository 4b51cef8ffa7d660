#pragma once

#include "Platform/UI/Rect.h"

#include <memory>

namespace platform {

// The device's display, in points, as ApplicationInfo gives it (tests change it there).
class Screen {
public:
    static std::shared_ptr<Screen> mainScreen();

    // Origin zero, portrait.
    Rect bounds() const;
    // Pixels per point.
    double scale() const;
};

} // namespace platform
