#pragma once

// Adopted by a screen whose title a QVNavigationController shows in the content pages' style
// (small and grey) instead of the default.
class QVContentPageTitleStyle {
public:
    virtual ~QVContentPageTitleStyle() = default;
};
