#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"

namespace {
[[maybe_unused]] const bool kRegistered = BaseObject::registerClass<QVFeedPeople>("QVFeedPeople");

constexpr const char* kConciergeUniqueID = "prof_qvconcierge";
} // namespace

QVFeedPeople::QVFeedPeople() {
    type = "PROFILE";
}

const ObjectMapping& QVFeedPeople::objectMapping() {
    using namespace ObjectMappingHelpers;
    static const ObjectMapping mapping = ObjectMapping::extending(
        QVFeedObject::objectMapping(), {url("firm_logo", &QVFeedPeople::firmLogoURL)});
    return mapping;
}

bool QVFeedPeople::isConcierge() const {
    return uniqueID == kConciergeUniqueID;
}

QVSearchCellItemClass QVFeedPeople::getSearchCellItemClass() const {
    return QVSearchCellItemClass::QVSearchPeopleTableViewCellItem;
}
