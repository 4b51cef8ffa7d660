#pragma once

#include "Platform/UI/AttributedString.h"

#include <optional>
#include <string_view>

namespace AttributedStringAdditions {

// Styled text imported from HTML; nothing when the import fails (no error is reported).
std::optional<platform::AttributedString> attributedStringWithHTMLString(std::string_view html);

} // namespace AttributedStringAdditions
