/*
 * Passes the HTML straight to the platform converter and returns its result unchanged, keeping
 * nothing between calls.
 */
#include "Classes/Presentation/Categories/NSAttributedString+Additions.h"

#include "Platform/UI/HTMLConverter.h"

namespace AttributedStringAdditions {

std::optional<platform::AttributedString> attributedStringWithHTMLString(std::string_view html) {
    return platform::HTMLConverter::attributedStringWithHTMLString(html);
}

} // namespace AttributedStringAdditions
