#pragma once

#include <cstdint>

// The camera page's two states and its flash button's three, with their fixed values.
enum class ImagePickerPhotoCameraViewState : uint64_t { Capture = 0, Preview = 1 };
enum class ImagePickerPhotoCameraFlashState : uint64_t { Off = 0, Auto = 1, On = 2 };
