#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/OptionalURL.h"

#include <cstdint>
#include <optional>
#include <string>

// One ranked person. The item stands for that person's profile: its `type` is always "PROFILE"
// and its `uniqueID` the profile's id, whatever "type" and "unique_id" the item carries, so the
// content pages open the profile from it.
class QVRankingItem : public QVModel<QVRankingItem, QVBaseObject> {
public:
    QVRankingItem();

    std::optional<std::string> name;
    std::optional<std::string> professionalHeadline;
    std::optional<std::string> firmName;
    std::optional<std::string> firmUniqueID;
    platform::OptionalURL avatarURL;
    platform::OptionalURL firmLogoURL;
    // The place in the list.
    uint64_t rank = 0;

    const std::optional<std::string>& profileUniqueID() const { return profileUniqueID_; }
    // Sets `uniqueID` too.
    void setProfileUniqueID(std::optional<std::string> profileUniqueID);

    static const ObjectMapping& objectMapping();

    // A reference to the profile: its id and the person's name, without a type.
    std::shared_ptr<QVFeedObject> compactObject() override;

private:
    std::optional<std::string> profileUniqueID_;
};
