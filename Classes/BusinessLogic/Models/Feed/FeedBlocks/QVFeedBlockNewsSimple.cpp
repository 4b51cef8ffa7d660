/*
 * Turns the objects under "items" into QVFeedNewsSimple references, beside the keys of the base
 * block, and supplies the localised title of the news section.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockNewsSimple.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedItemsMappingKind.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Platform/Foundation/LocalizedString.h"

const ObjectMapping& QVFeedBlockNewsSimple::objectMapping() {
    // Initialised once, thread-safely, on first use; never deleted, so the returned reference
    // stays valid.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVFeedBlock::objectMapping(), {feedItems<QVFeedNewsSimple>("items")}));
    return mapping;
}

std::string QVFeedBlockNewsSimple::getTitle() const {
    return QVLocalizedString("NEWS");
}
