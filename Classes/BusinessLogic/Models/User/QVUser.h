#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Protocols/QVPeopleModuleProfile.h"
#include "Platform/Foundation/OptionalURL.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Image;
}

class QVFeedPeople;
class QVInvestorLevel;
class QVInvestorType;
class QVProfileAction;
class QVTag;

// A member's profile: the signed-in member's own inside the session, or any other member's.
class QVUser : public QVModel<QVUser, QVBaseObject>, public QVPeopleModuleProfile {
public:
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    // The job title line shown under the name.
    std::optional<std::string> professionalHeadline;
    // The country as the server names it.
    std::optional<std::string> country;
    std::optional<std::string> countryCode;
    // The recovery phone number.
    std::optional<std::string> phoneNumber;
    // The member's biography.
    std::optional<std::string> summary;
    platform::OptionalURL imageURL;
    // A picture picked on the device and not yet known by URL; local to the object.
    std::shared_ptr<platform::Image> image;
    std::optional<std::vector<std::shared_ptr<QVTag>>> tags;
    // Interests shared with the signed-in member.
    std::optional<std::vector<std::shared_ptr<QVTag>>> mutualInterests;
    std::optional<std::string> companyName;
    platform::OptionalURL companyLogoURL;
    std::optional<std::string> companyUniqueID;
    // Contacts shared with the signed-in member.
    std::optional<std::vector<std::shared_ptr<QVFeedPeople>>> mutualContacts;
    // The action the profile page offers.
    std::shared_ptr<QVProfileAction> action;
    std::shared_ptr<QVInvestorLevel> investorLevel;
    std::shared_ptr<QVInvestorType> investorType;

    static const ObjectMapping& objectMapping();

    // The non-empty ones of the first and last name, joined by a blank; empty without either.
    std::string name() const;

    std::optional<std::string> getUniqueID() const override { return uniqueID; }
    platform::OptionalURL getProfileImageURL() const override { return imageURL; }
    // The first name, a blank and the last name; the blank is always there.
    std::optional<std::string> getProfileName() const override;
    std::optional<std::string> getProfileJobTitle() const override { return professionalHeadline; }
    platform::OptionalURL getProfileFirmLogoURL() const override { return companyLogoURL; }

    // A new profile reference ("PROFILE", whatever the user's own type) with the unique id,
    // profile name, picture and headline; nothing else, not even the slug.
    std::shared_ptr<QVFeedObject> compactObject() override;
};
