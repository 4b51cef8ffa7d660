/*
 * Extends the base block mapping so that the objects under "items" become QVFeedSyndicateBanner
 * references.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSyndicateBanner.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedItemsMappingKind.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicateBanner.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"

// Callers share one table, which is built on first use and never freed.
const ObjectMapping& QVFeedBlockSyndicateBanner::objectMapping() {
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVFeedBlock::objectMapping(), {feedItems<QVFeedSyndicateBanner>("items")}));
    return mapping;
}
