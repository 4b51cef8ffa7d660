/*
 * Gives the firms block its item class and its localized title.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockFirms.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedItemsMappingKind.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedFirm.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Platform/Foundation/LocalizedString.h"

const ObjectMapping& QVFeedBlockFirms::objectMapping() {
    // The type given to feedItems decides which class the references have, here QVFeedFirm; the
    // key "items" is the same as for events.
    static const ObjectMapping& mapping = *new ObjectMapping(
        ObjectMapping::extending(QVFeedBlock::objectMapping(), {feedItems<QVFeedFirm>("items")}));
    return mapping;
}

std::string QVFeedBlockFirms::getTitle() const {
    return QVLocalizedString("FIRMS");
}
