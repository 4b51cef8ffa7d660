#pragma once

#include "Platform/Foundation/URL.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Routes URLs to handlers by regular expressions over their path. Main thread only.
class QVLinkService {
public:
    // The capture groups of every match in order, and the URL's query parameters.
    using Handler = std::function<void(const std::vector<std::string>& captures,
                                       const std::map<std::string, std::string>& parameters)>;

    virtual ~QVLinkService() = default;

    // Appended after the patterns registered before; the first pattern found in a path wins.
    virtual void registerRegexWithHandler(const std::string& pattern, Handler handler) = 0;
    virtual void unregisterRegex(const std::string& pattern) = 0;
    virtual void unregisterAllRegexes() = 0;
    // True when a handler took the URL. Before any pattern is registered an accepted URL is kept
    // as the pending URL instead.
    virtual bool handleURL(const std::optional<platform::URL>& url) = 0;
    virtual void handlePendingURLs() = 0;
    // The hosts accepted; empty accepts any.
    virtual std::vector<std::string> supportedDomains() const = 0;
    virtual void setSupportedDomains(std::vector<std::string> supportedDomains) = 0;
};
