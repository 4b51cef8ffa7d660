#pragma once

#include <string>
#include <vector>

namespace server {

// A real PDF of a few pages of text, written with Cairo's PDF surface: the syndicate documents the
// sample world lists.
class SampleDocument {
public:
    // One page per entry of `pages`, each under the document's title; lines are wrapped to the
    // page. Empty when Cairo cannot write it.
    static std::string pdf(const std::string& title, const std::vector<std::string>& pages);
};

} // namespace server
