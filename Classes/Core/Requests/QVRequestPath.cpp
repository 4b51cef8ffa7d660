/*
 * Builds a request path in one pass over a template, copying plain characters and replacing each
 * placeholder with the next value. Where the placeholder stands decides how its value is checked
 * and encoded. Any failure returns an error with an empty path, so a half-filled path never gets
 * out. For example, "users/%@/posts?tag=%@" with "7" and "x" gives "users/7/posts?tag=x".
 */
#include "Classes/Core/Requests/QVRequestPath.h"

#include "Platform/Foundation/URL.h"

namespace {

QVError invalidPathComponent(const std::string& description) {
    return QVError{kQVRequestErrorDomain,
                   kQVRequestInvalidPathComponentError,
                   {{kQVLocalizedDescriptionKey, description}}};
}

// Checked on the raw value, before encoding: dots are unreserved characters in a URL, so encoding
// is no protection against "." and "..".
bool isSafePathSegment(const std::string& value) {
    return !value.empty() && value != "." && value != ".." && value.find('/') == std::string::npos;
}

} // namespace

QVRequestPath::Result QVRequestPath::format(std::string_view pathTemplate,
                                            const std::vector<std::string>& values) {
    Result result;
    size_t used = 0;
    bool inQuery = false;
    size_t position = 0;
    while (position < pathTemplate.size()) {
        if (!pathTemplate.substr(position).starts_with(kPlaceholder)) {
            // Only a "?" in the template starts the query; values are appended without being
            // scanned, so one that holds "?" or "%@" changes nothing here.
            inQuery = inQuery || pathTemplate[position] == '?';
            result.path += pathTemplate[position++];
            continue;
        }
        position += kPlaceholder.size();
        // Tested before values[used] is read, which would otherwise run past the end.
        if (used == values.size()) {
            return {{}, invalidPathComponent("The request path is missing a value.")};
        }
        const std::string& value = values[used++];
        if (inQuery) {
            result.path += platform::URL::percentEncodeQueryValue(value);
        } else if (isSafePathSegment(value)) {
            result.path += platform::URL::percentEncodePathSegment(value);
        } else {
            return {{}, invalidPathComponent("The request path holds an invalid identifier.")};
        }
    }
    // Leftover values mean the template and the caller disagree, so the path is refused rather
    // than sent with a value missing.
    if (used != values.size()) {
        return {{}, invalidPathComponent("The request path has more values than placeholders.")};
    }
    return result;
}
