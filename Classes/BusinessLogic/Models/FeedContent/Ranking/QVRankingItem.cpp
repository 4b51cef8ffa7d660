/*
 * Makes a ranked person pass for that person's profile. The profile id reaches the item through
 * setProfileUniqueID, from the mapping as from code, which keeps the inherited uniqueID equal to
 * it. The mapping also takes over the keys "unique_id" and "type", so that the item's own values
 * in the JSON cannot undo this.
 */
#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRankingItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

namespace {

constexpr const char* kRankingItemProfileType = "PROFILE";

} // namespace

QVRankingItem::QVRankingItem() {
    type = kRankingItemProfileType;
}

// Use this instead of assigning uniqueID, which would leave the two ids different.
void QVRankingItem::setProfileUniqueID(std::optional<std::string> profileUniqueID) {
    profileUniqueID_ = std::move(profileUniqueID);
    // Copied from the member because the argument has just been moved from. Passing no id clears
    // both.
    uniqueID = profileUniqueID_;
}

// The "type" reader returns an empty outer optional, which means leave the field alone; an empty
// inner one would mean clear it.
const ObjectMapping& QVRankingItem::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(),
        {
            plain("name", &QVRankingItem::name),
            plain("professional_headline", &QVRankingItem::professionalHeadline),
            plain("profile_unique_id",
                  property(&QVRankingItem::profileUniqueID, &QVRankingItem::setProfileUniqueID)),
            plain("firm_name", &QVRankingItem::firmName),
            plain("firm_unique_id", &QVRankingItem::firmUniqueID),
            url("avatar", &QVRankingItem::avatarURL),
            url("firm_logo", &QVRankingItem::firmLogoURL),
            plain("rank", &QVRankingItem::rank),
            // The item's own "unique_id" and "type" are never read; the profile's are written.
            plain("unique_id", property(&QVRankingItem::profileUniqueID)),
            transform(
                "type", &QVBaseObject::type,
                [](std::string_view, const nlohmann::json&)
                    -> std::optional<std::optional<std::string>> { return std::nullopt; },
                [](const std::optional<std::string>&) -> std::optional<nlohmann::json> {
                    // Ignores the field, so the written type is the constant whatever the item
                    // holds.
                    return kRankingItemProfileType;
                }),
        }));
    return mapping;
}

std::shared_ptr<QVFeedObject> QVRankingItem::compactObject() {
    auto reference = std::make_shared<QVFeedObject>();
    // Only the id and the name are set, so rank, headline and avatar are lost in the reference.
    reference->uniqueID = profileUniqueID_;
    reference->title = name;
    return reference;
}
