/*
 * Reads the objects under "items" as QVFeedJob references, on top of the keys of the base block,
 * and names the section with a localised string.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockJobs.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedItemsMappingKind.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Platform/Foundation/LocalizedString.h"

const ObjectMapping& QVFeedBlockJobs::objectMapping() {
    // Built on the first call and never destroyed, so a worker still mapping at exit can use it.
    static const ObjectMapping& mapping = *new ObjectMapping(
        ObjectMapping::extending(QVFeedBlock::objectMapping(), {feedItems<QVFeedJob>("items")}));
    return mapping;
}

std::string QVFeedBlockJobs::getTitle() const {
    return QVLocalizedString("JOBS");
}
