#pragma once

#include <cstdint>

class ImagePickerTabBar;

// Told about every press of a tab, the selected one included.
class ImagePickerTabBarDelegate {
public:
    virtual ~ImagePickerTabBarDelegate() = default;

    virtual void imagePickerTabBarItemAtIndexSelected([[maybe_unused]] ImagePickerTabBar& tabBar,
                                                      [[maybe_unused]] uint64_t index) {}
};
