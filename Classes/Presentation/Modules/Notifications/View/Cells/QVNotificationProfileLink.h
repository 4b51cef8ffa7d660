#pragma once

#include "Platform/Foundation/URL.h"

#include <optional>
#include <string>

// The profile links of notification texts, "quovana:///PROFILE/<id>". Only member ids of
// letters, digits, "_" and "-" make or come out of a link: a tapped link names a member only when
// it is one of ours.
class QVNotificationProfileLink {
public:
    static constexpr const char* kScheme = "quovana";
    static constexpr const char* kProfilePath = "/PROFILE/";

    // None for an id that no profile can have.
    static std::optional<platform::URL> linkForProfileUniqueID(const std::string& uniqueID);
    // The member id of one of our profile links; none for any other link.
    static std::optional<std::string> profileUniqueIDOfLink(const platform::URL& url);
    static bool isProfileUniqueID(const std::string& uniqueID);
};
