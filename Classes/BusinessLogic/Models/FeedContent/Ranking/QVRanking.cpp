/*
 * Fills a ranking and its list of items from the server's JSON and shortens it to a feed
 * reference. The reference leaves out the items and both texts, and reduces the publishing date to
 * its year.
 */
#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRanking.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRankingItem.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Platform/Foundation/Calendar.h"

const ObjectMapping& QVRanking::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // The first call pays for building the table, later calls return the same object.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("name", &QVRanking::name),
                                           plain("description", &QVRanking::about),
                                           plain("brief_description", &QVRanking::brief),
                                           serverDate("published", &QVRanking::publishDate),
                                           url("image", &QVRanking::imageURL),
                                           many("listitem_set", &QVRanking::items),
                                       }));
    return mapping;
}

std::shared_ptr<QVFeedObject> QVRanking::compactObject() {
    auto reference = std::make_shared<QVFeedObject>();
    reference->uniqueID = uniqueID;
    reference->title = name;
    reference->type = "RANKING";
    reference->imageURL = imageURL;
    // An undated ranking gets no description. The year depends on the zone: a list published at
    // 00:30 UTC on 1 January 2020 shows "2019" on a device whose zone is behind UTC.
    if (publishDate)
        reference->objectDescription =
            std::to_string(platform::Calendar::current().components(*publishDate).year);
    return reference;
}
