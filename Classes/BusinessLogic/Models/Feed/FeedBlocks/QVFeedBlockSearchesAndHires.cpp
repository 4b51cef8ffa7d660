/*
 * Maps "items" to QVFeedSearchAndHire references in addition to the keys of the base block, and
 * gives the one localised title that covers searches and hires alike.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSearchesAndHires.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedItemsMappingKind.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSearchAndHire.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Platform/Foundation/LocalizedString.h"

const ObjectMapping& QVFeedBlockSearchesAndHires::objectMapping() {
    // Never destroyed, so mapping on another thread during exit still finds it.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVFeedBlock::objectMapping(), {feedItems<QVFeedSearchAndHire>("items")}));
    return mapping;
}

std::string QVFeedBlockSearchesAndHires::getTitle() const {
    return QVLocalizedString("SEARCHES AND HIRES");
}
