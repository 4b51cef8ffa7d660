/*
 * Reads the objects under "items" as QVFeedSyndicate references, extending the mapping of the base
 * block, and returns the localised title of the syndicates section.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSyndicate.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedItemsMappingKind.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicate.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Platform/Foundation/LocalizedString.h"

const ObjectMapping& QVFeedBlockSyndicate::objectMapping() {
    // A function-local static, so the base mapping is requested only when this one is first
    // needed.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVFeedBlock::objectMapping(), {feedItems<QVFeedSyndicate>("items")}));
    return mapping;
}

std::string QVFeedBlockSyndicate::getTitle() const {
    return QVLocalizedString("SYNDICATES");
}
