#pragma once

namespace platform {

// How far a bar (status, navigation, tab bar) reaches over a controller's view from its top or
// bottom edge, in points.
struct LayoutGuide {
    double length = 0;
};

} // namespace platform
