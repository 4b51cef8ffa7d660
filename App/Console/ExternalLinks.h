#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The web addresses the client asked the system to open, which a phone would show in its browser:
// the front ends take those asked for since a mark and show them in the member's own browser
// (the browser front end, in a new tab) or print them (the console).
class ExternalLinks {
public:
    // A mark of the addresses asked for so far.
    static size_t mark();
    // The http and https addresses asked for since the mark, in order.
    static std::vector<std::string> since(size_t mark);
};
