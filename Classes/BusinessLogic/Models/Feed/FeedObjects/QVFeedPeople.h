#pragma once

#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Protocols/QVPeopleModuleProfile.h"

#include <memory>

class QVUser;

// The reference of a member's profile; `additionalInfo` holds the member's headline.
class QVFeedPeople : public QVModel<QVFeedPeople, QVFeedObject>, public QVPeopleModuleProfile {
public:
    platform::OptionalURL firmLogoURL;

    // A person made in code is a profile reference: its type is "PROFILE".
    QVFeedPeople();
    // The reference of a member's full profile, carrying every key the two mappings share.
    static std::shared_ptr<QVFeedPeople> createWithUser(const QVUser& user);

    static const ObjectMapping& objectMapping();

    // The service's concierge, whose profile page is never opened.
    bool isConcierge() const;

    std::optional<std::string> getUniqueID() const override { return uniqueID; }
    platform::OptionalURL getProfileImageURL() const override { return imageURL; }
    std::optional<std::string> getProfileName() const override { return title; }
    std::optional<std::string> getProfileJobTitle() const override { return additionalInfo; }
    platform::OptionalURL getProfileFirmLogoURL() const override { return firmLogoURL; }

    QVSearchCellItemClass getSearchCellItemClass() const override;
};
