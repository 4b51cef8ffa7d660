#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedFirm.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

namespace {
[[maybe_unused]] const bool kRegistered = BaseObject::registerClass<QVFeedFirm>("QVFeedFirm");
} // namespace

const ObjectMapping& QVFeedFirm::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    static const ObjectMapping mapping = ObjectMapping::extending(
        QVFeedObject::objectMapping(), {
                                           plain("name", &QVFeedFirm::title),
                                           url("avatar", &QVFeedFirm::imageURL),
                                           url("contentUrl", &QVFeedFirm::contentURL),
                                       });
    return mapping;
}

QVSearchCellItemClass QVFeedFirm::getSearchCellItemClass() const {
    return QVSearchCellItemClass::QVSearchFirmTableViewCellItem;
}
