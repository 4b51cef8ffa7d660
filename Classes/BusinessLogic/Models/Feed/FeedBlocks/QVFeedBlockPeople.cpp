/*
 * Reads a people block: "items" become QVFeedPeople references and "title" goes to feedTitle,
 * which also takes part in the cache identity. The localised name from getTitle is separate and
 * does not look at feedTitle.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockPeople.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedItemsMappingKind.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Platform/Foundation/LocalizedString.h"

const ObjectMapping& QVFeedBlockPeople::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVFeedBlock::objectMapping(),
        {feedItems<QVFeedPeople>("items"), plain("title", &QVFeedBlockPeople::feedTitle)}));
    return mapping;
}

std::optional<std::string> QVFeedBlockPeople::cacheUniqueID() const {
    // feedTitle is passed even when the block came without a title, as an empty optional.
    return cacheUniqueIDWithComponents({feedTitle});
}

std::string QVFeedBlockPeople::getTitle() const {
    return QVLocalizedString("PEOPLE");
}
