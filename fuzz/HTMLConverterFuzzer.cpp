/*
 * Converts the input as HTML and drops the result; it only has to finish.
 */
#include "fuzz/FuzzTargets.h"

#include "Platform/UI/HTMLConverter.h"

int fuzzHTMLConverter(const uint8_t* data, size_t size) {
    platform::HTMLConverter::attributedStringWithHTMLString(fuzzInput(data, size));
    return 0;
}
