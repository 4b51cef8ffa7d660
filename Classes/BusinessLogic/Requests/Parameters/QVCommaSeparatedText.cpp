/*
 * Joins and splits lists on a bare comma with no escaping, so an element that itself holds a comma
 * comes back from split as several.
 */
#include "Classes/BusinessLogic/Requests/Parameters/QVCommaSeparatedText.h"

std::string QVCommaSeparatedText::join(const std::vector<std::string>& elements) {
    std::string text;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) text += ',';
        text += elements[i];
    }
    return text;
}

std::vector<std::string> QVCommaSeparatedText::split(std::string_view text) {
    std::vector<std::string> elements;
    // Without this exit the loop would return one empty element for the empty text.
    if (text.empty()) return elements;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // At the last element comma is npos, and substr cuts the oversized count to what is left.
        // The text "a,,b" gives "a", "" and "b"; "a," gives "a" and "".
        elements.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) return elements;
        start = comma + 1;
    }
}
