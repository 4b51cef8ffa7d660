/*
 * Filters a URL by host or scheme, then tries its path against the handlers in registration order
 * until one matches. While no handler is registered, an accepted URL is held back, and
 * handlePendingURLs sends it through the same route later. Registration alone does not replay it,
 * so that call must follow the registering.
 */
#include "Classes/BusinessLogic/Services/LinkService/QVLinkServiceImplementation.h"

#include "Platform/Foundation/StringUtils.h"

#include <algorithm>

namespace {

bool contains(const std::vector<std::string>& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

void QVLinkServiceImplementation::registerRegexWithHandler(const std::string& pattern,
                                                           Handler handler) {
    handlers_.push_back(std::make_shared<QVLinkServiceHandler>(pattern, std::move(handler)));
}

void QVLinkServiceImplementation::unregisterRegex(const std::string& pattern) {
    std::erase_if(handlers_, [&](const auto& handler) { return handler->pattern() == pattern; });
}

void QVLinkServiceImplementation::unregisterAllRegexes() {
    handlers_.clear();
}

void QVLinkServiceImplementation::setSupportedDomains(std::vector<std::string> supportedDomains) {
    supportedDomains_ = std::move(supportedDomains);
}

void QVLinkServiceImplementation::setSupportedSchemes(std::vector<std::string> supportedSchemes) {
    supportedSchemes_.clear();
    // Lowercased here and again on comparison, so the case of a scheme does not matter.
    for (const auto& scheme : supportedSchemes)
        supportedSchemes_.push_back(platform::lowercasedASCII(scheme));
}

bool QVLinkServiceImplementation::acceptsDomainOfURL(const platform::URL& url) const {
    if (supportedDomains_.empty()) return true;
    // Either one is enough: a URL with a listed scheme passes whatever its host. The schemes count
    // only when the domain list is not empty.
    return contains(supportedDomains_, url.host()) ||
           contains(supportedSchemes_, platform::lowercasedASCII(url.scheme()));
}

std::map<std::string, std::string>
QVLinkServiceImplementation::parametersFromQuery(std::string_view query) {
    std::map<std::string, std::string> parameters;
    if (query.empty()) return parameters;
    size_t start = 0;
    // For "a=1&b&c=x=y" the pieces start at 0, 4 and 6, giving a: "1", b: "set" and c: "x=y", as
    // only the first equals sign splits. The last piece ends at 11, so start becomes 12 and the
    // loop stops. A repeated name keeps its last value, and values are not decoded.
    while (start <= query.size()) {
        const size_t end = std::min(query.find('&', start), query.size());
        const std::string piece(query.substr(start, end - start));
        const size_t equals = piece.find('=');
        if (equals == std::string::npos) {
            parameters[piece] = "set";
        } else {
            parameters[piece.substr(0, equals)] = piece.substr(equals + 1);
        }
        start = end + 1;
    }
    return parameters;
}

bool QVLinkServiceImplementation::handleURL(const std::optional<platform::URL>& url) {
    if (!url || !acceptsDomainOfURL(*url)) return false;
    if (handlers_.empty()) {
        // Only one URL is kept; a later one replaces it. The result is false because no handler
        // has run yet.
        pendingURL_ = url;
        return false;
    }
    pendingURL_.reset();
    const auto parameters = parametersFromQuery(url->query());
    const std::string path = url->path();
    // A handler may change the registrations while it runs.
    const auto handlers = handlers_;
    for (const auto& handler : handlers) {
        auto captures = handler->capturesInPath(path);
        if (!captures) continue;
        // A matching pattern with an empty block still takes the URL, so later patterns are not
        // tried.
        if (handler->block()) handler->block()(*captures, parameters);
        return true;
    }
    return false;
}

void QVLinkServiceImplementation::handlePendingURLs() {
    if (!pendingURL_) return;
    // Copied because handleURL clears pendingURL_ while still reading its argument. If there are
    // still no handlers, it stores the URL again.
    const auto pending = pendingURL_;
    handleURL(pending);
}
