/*
 * Marks a position in the application's list of requested URLs and later collects the web links
 * past it.
 */
#include "App/Console/ExternalLinks.h"

#include "Platform/Device/Application.h"
#include "Platform/Foundation/StringUtils.h"

size_t ExternalLinks::mark() {
    // Counts URLs of every scheme, so the mark is an index into the unfiltered list.
    return platform::Application::shared()->requestedURLs().size();
}

std::vector<std::string> ExternalLinks::since(size_t mark) {
    const auto& requested = platform::Application::shared()->requestedURLs();
    std::vector<std::string> links;
    for (size_t index = mark; index < requested.size(); ++index) {
        // Schemes ignore case, so "HTTPS" must match too.
        const auto scheme = platform::lowercasedASCII(requested[index].scheme());
        if (scheme == "http" || scheme == "https")
            links.push_back(requested[index].absoluteString());
    }
    return links;
}
