/*
 * Gives the events block its item class and its localized title.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockEvents.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedItemsMappingKind.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedEvent.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Platform/Foundation/LocalizedString.h"

const ObjectMapping& QVFeedBlockEvents::objectMapping() {
    // Extends QVFeedBlock's mapping, not the base object's, and reads "items" as QVFeedEvent
    // references.
    static const ObjectMapping& mapping = *new ObjectMapping(
        ObjectMapping::extending(QVFeedBlock::objectMapping(), {feedItems<QVFeedEvent>("items")}));
    return mapping;
}

// Looked up on each call, so no title is stored.
std::string QVFeedBlockEvents::getTitle() const {
    return QVLocalizedString("EVENTS");
}
