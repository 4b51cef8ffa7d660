/*
 * Builds firm references in two ways: from server JSON through the mapping, or from a full QVFirm
 * through createWithFirm. The second way passes the firm's dictionary through the same mapping and
 * then sets the display fields by hand. Search rows for either get the firm cell.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedFirm.h"

#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Platform/Foundation/JSON.h"

std::shared_ptr<QVFeedFirm> QVFeedFirm::createWithFirm(const QVFirm& firm) {
    auto reference = std::make_shared<QVFeedFirm>();
    // Must come before the assignments below: they replace whatever the shared keys put in these
    // fields, even with an empty value.
    reference->fillWithProperties(firm.dictionaryRepresentation());
    reference->title = firm.name;
    reference->additionalInfo = firm.location();
    reference->imageURL = firm.imageURL;
    return reference;
}

const ObjectMapping& QVFeedFirm::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // "name" and "avatar" write the same fields as "title" and "pictureUrl" in the base mapping.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVFeedObject::objectMapping(), {
                                           plain("name", &QVFeedFirm::title),
                                           url("avatar", &QVFeedFirm::imageURL),
                                           url("contentUrl", &QVFeedFirm::contentURL),
                                       }));
    return mapping;
}

QVSearchCellItemClass QVFeedFirm::getSearchCellItemClass() const {
    return QVSearchCellItemClass::QVSearchFirmTableViewCellItem;
}
