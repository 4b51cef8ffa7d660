#pragma once

typedef struct _cairo cairo_t;

namespace platform {

class NavigationBar;
class TabBar;
class TabBarButton;

// The navigation bar and the tab bar: their light translucent backing (unless a bar tint or a
// background image takes its place), the hairline between bar and content, and each tab with its
// icon, title and badge.
class BarDrawing {
public:
    static void drawNavigationBarBackground(cairo_t* context, const NavigationBar& bar);
    static void drawNavigationBarShadow(cairo_t* context, const NavigationBar& bar);
    static void drawTabBarBackground(cairo_t* context, const TabBar& bar);
    static void drawTabBarShadow(cairo_t* context, const TabBar& bar);
    // The icon in the tint when selected, grey otherwise; the title under it; the badge, a red
    // pill, at the icon's top right.
    static void drawTabBarButton(cairo_t* context, const TabBarButton& button);
};

} // namespace platform
