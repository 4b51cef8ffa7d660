/*
 * Builds profile references from JSON or from a full QVUser, whose shared keys are mapped before
 * the display fields are set by hand. The only key added to the base mapping is the firm logo.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Platform/Foundation/JSON.h"

namespace {
constexpr const char* kConciergeUniqueID = "prof_qvconcierge";
} // namespace

QVFeedPeople::QVFeedPeople() {
    // Set before any mapping runs, so a type in the mapped data can still replace it.
    type = "PROFILE";
}

std::shared_ptr<QVFeedPeople> QVFeedPeople::createWithUser(const QVUser& user) {
    auto person = std::make_shared<QVFeedPeople>();
    // Comes first so that the values below win over mapped ones.
    person->fillWithProperties(user.dictionaryRepresentation());
    person->title = user.name();
    person->additionalInfo = user.professionalHeadline;
    person->objectDescription = user.summary;
    person->imageURL = user.imageURL;
    person->firmLogoURL = user.companyLogoURL;
    return person;
}

const ObjectMapping& QVFeedPeople::objectMapping() {
    using namespace ObjectMappingHelpers;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVFeedObject::objectMapping(), {url("firm_logo", &QVFeedPeople::firmLogoURL)}));
    return mapping;
}

bool QVFeedPeople::isConcierge() const {
    // An exact comparison; a person without a uniqueID is never the concierge.
    return uniqueID == kConciergeUniqueID;
}

QVSearchCellItemClass QVFeedPeople::getSearchCellItemClass() const {
    return QVSearchCellItemClass::QVSearchPeopleTableViewCellItem;
}
