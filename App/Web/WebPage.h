#pragma once

#include <string_view>

// The browser front end's one page: the live screen at its size in points, the text dump beside
// it and a Back button. Its script follows new versions of the screen by long poll and sends
// clicks as taps, drags as touch sequences and keys as typing, one after another.
class WebPage {
public:
    static std::string_view html();
};
