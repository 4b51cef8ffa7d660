#pragma once

#include "Platform/UI/Image.h"

#include <optional>
#include <string_view>

// A named image drawn as it is (its own colours) or as a template (the tint's); none when no
// image has the name.
namespace RenderingMode {

std::optional<platform::Image> originalImageNamed(std::string_view name);
std::optional<platform::Image> templateImageNamed(std::string_view name);

} // namespace RenderingMode
