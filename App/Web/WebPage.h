#pragma once

#include <string>

// The browser front end's one page, self-contained: the live screen at its size in points, the
// text dump beside it and a Back button. Its script paints the frames the front end streams into
// a canvas and sends the pointer's presses, moves and releases, the wheel and keys as they
// happen, one after another (moves and wheel turns not yet sent merge into one). The page's token
// goes with its reads of the screen.
class WebPage {
public:
    static std::string html(const std::string& token);
};
