#pragma once

#include "Platform/UI/Image.h"

#include <optional>
#include <string_view>

// The photo picker's icons: the application's image of the name when it has one, else the
// picker's own from its resource bundle "KVBImagePickerController"; nothing when neither has it.
namespace KVBImagePickerBundle {

inline constexpr std::string_view kBundleName = "KVBImagePickerController";

std::optional<platform::Image> kvb_imagepicker_bundledImage(std::string_view name);

} // namespace KVBImagePickerBundle
