#include "fuzz/FuzzTargets.h"

#include "Platform/Foundation/URL.h"

using platform::URL;

namespace {

// A URL's text reads back as the same parts.
void checkReadsBack(const URL& url) {
    auto again = URL::parse(url.absoluteString());
    fuzzCheck(again.has_value(), "a URL's text parses");
    fuzzCheck(again->scheme() == url.scheme() && again->host() == url.host() &&
                  again->normalizedHost() == url.normalizedHost() && again->port() == url.port() &&
                  again->percentEncodedPath() == url.percentEncodedPath() &&
                  again->query() == url.query() && again->fragment() == url.fragment(),
              "a URL's text reads back as the same parts");
}

} // namespace

// The input is a base and a reference, split at the first line break.
int fuzzURL(const uint8_t* data, size_t size) {
    const auto input = fuzzInput(data, size);
    const auto newline = input.find('\n');
    const auto base = URL::parse(input.substr(0, newline));
    if (!base) return 0;
    checkReadsBack(*base);
    base->path();
    base->queryItems();
    base->pathComponents();
    if (newline == std::string_view::npos) return 0;
    if (auto resolved = base->resolve(input.substr(newline + 1))) checkReadsBack(*resolved);
    return 0;
}
