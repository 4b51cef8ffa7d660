#pragma once

#include "Platform/UI/Color.h"

#include <string>

namespace platform {

// How a page looks where its own style sheets say nothing, as a phone's browser draws it: the
// display of every element, headings, paragraphs, lists, links in the tint, tables and images.
class UserAgentStyleSheet {
public:
    static std::string text(const Color& linkColor);
};

} // namespace platform
