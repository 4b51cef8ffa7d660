#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

// A member's profile as stored: a person with an account, or a profile that only appears in
// content (rankings, firms) and cannot sign in.
struct MemberRecord {
    std::string profileID;
    std::optional<std::string> email;
    std::string firstName;
    std::string lastName;
    std::optional<std::string> headline;
    std::optional<std::string> summary;
    std::optional<std::string> countryCode;
    std::optional<std::string> phoneNumber;
    std::optional<std::string> companyName;
    std::optional<std::string> firmID;
    // A media path below the server's origin ("/media/avatar/prof_x.png").
    std::optional<std::string> avatar;
    std::optional<std::string> investorLevel;
    std::optional<std::string> investorType;
    std::vector<std::string> tags;
    bool accredited = false;
    bool hasAccount = false;
    // The sign-up steps this member has passed, in order.
    std::vector<std::string> wizardCompleted;
    int64_t created = 0;

    std::string name() const;
};

} // namespace server
