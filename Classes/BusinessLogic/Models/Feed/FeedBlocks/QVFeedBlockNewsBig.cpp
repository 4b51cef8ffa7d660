/*
 * Extends the base block mapping so that each object under "items" is read as a QVFeedNewsBig.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockNewsBig.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedItemsMappingKind.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsBig.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"

const ObjectMapping& QVFeedBlockNewsBig::objectMapping() {
    // Never freed, so the returned reference outlives static destruction.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVFeedBlock::objectMapping(), {feedItems<QVFeedNewsBig>("items")}));
    return mapping;
}
