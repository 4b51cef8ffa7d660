/*
 * Judges blankness on the trimmed text, so a lone line break counts as empty.
 */
#include "Classes/Core/Categories/NSString+Additions.h"

#include "Platform/Foundation/StringUtils.h"

namespace StringAdditions {

bool isEmpty(std::string_view text) {
    return platform::trimmingWhitespaceAndNewlines(text).empty();
}

} // namespace StringAdditions
