/*
 * Reads the objects under "items" as QVFeedRankings references, added to what the base block maps,
 * and gives the section its localised title.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockRankings.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedItemsMappingKind.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedRankings.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Platform/Foundation/LocalizedString.h"

const ObjectMapping& QVFeedBlockRankings::objectMapping() {
    // The table is built once and kept until the process ends, so callers may hold the reference.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVFeedBlock::objectMapping(), {feedItems<QVFeedRankings>("items")}));
    return mapping;
}

std::string QVFeedBlockRankings::getTitle() const {
    return QVLocalizedString("RANKINGS");
}
