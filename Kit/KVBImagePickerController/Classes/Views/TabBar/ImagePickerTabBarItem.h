#pragma once

#include "Platform/UI/Color.h"
#include "Platform/UI/Font.h"

#include <string>

// One button of the picker's tab bar: its title, font and title colours.
struct ImagePickerTabBarItem {
    std::string title;
    platform::Font font = platform::Font::systemFontOfSize(13);
    platform::Color normalTitleColor = platform::Color::blackColor();
    // Also while highlighted.
    platform::Color selectedTitleColor = platform::Color::blackColor();
};
