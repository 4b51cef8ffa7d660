#pragma once

#include "Server/Store/MemberRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace server {

// The firms and people of the sample world. A dozen people are members with accounts (the
// concierge among them) and four of those can sign in with the passwords below; the others are
// profiles that appear in rankings, firms and syndicates.
class SampleDirectory {
public:
    struct Firm {
        std::string firmID;
        std::string name;
        std::string city;
        std::string countryCode;
        std::string about;
        std::vector<std::string> tags;
    };

    struct Person {
        MemberRecord record;
        // The sample password of a member who can sign in.
        std::optional<std::string> password;
    };

    static constexpr const char* kConciergeID = "prof_qvconcierge";

    static const SampleDirectory& shared();

    const std::vector<Firm>& firms() const { return firms_; }
    const std::vector<Person>& people() const { return people_; }
    const Firm* firm(const std::string& firmID) const;
    // Profiles without an account, for rankings and syndicates.
    std::vector<std::string> profileOnlyIDs() const;

private:
    SampleDirectory();
    void addFirms();
    void addMembers();
    void addProfiles();

    std::vector<Firm> firms_;
    std::vector<Person> people_;
};

} // namespace server
