/*
 * Builds profile links from member IDs and reads the IDs back out, applying one character check in
 * both directions.
 */
#include "Classes/Presentation/Modules/Notifications/View/Cells/QVNotificationProfileLink.h"

#include <algorithm>

// An empty ID is refused explicitly, because `all_of` is true for an empty range.
bool QVNotificationProfileLink::isProfileUniqueID(const std::string& uniqueID) {
    return !uniqueID.empty() && std::all_of(uniqueID.begin(), uniqueID.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

std::optional<platform::URL>
QVNotificationProfileLink::linkForProfileUniqueID(const std::string& uniqueID) {
    if (!isProfileUniqueID(uniqueID)) return std::nullopt;
    return platform::URL::parse(std::string(kScheme) + "://" + kProfilePath +
                                platform::URL::percentEncodePathSegment(uniqueID));
}

std::optional<std::string>
QVNotificationProfileLink::profileUniqueIDOfLink(const platform::URL& url) {
    // A built link has an empty host, hence its three slashes.
    if (url.scheme() != kScheme || !url.host().empty()) return std::nullopt;
    const std::string path = url.path();
    const std::string prefix = kProfilePath;
    // The prefix is 9 characters long, so "/PROFILE/ab_1" yields "ab_1" and a bare "/PROFILE/" is
    // refused.
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    std::string uniqueID = path.substr(prefix.size());
    // Also rejects longer paths, as "a/b" contains a slash.
    if (!isProfileUniqueID(uniqueID)) return std::nullopt;
    return uniqueID;
}
