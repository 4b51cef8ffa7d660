/*
 * Fills a syndicate from the server's JSON, lists its dates as labelled rows for display and
 * shortens it to a feed reference. The rows are made anew on each call from the current dates, so
 * they never need refreshing, but a caller that keeps them holds a snapshot.
 */
#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicate.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicateDocument.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/LocalizedString.h"

std::vector<std::shared_ptr<QVInfo>> QVSyndicate::additionalInfo() const {
    platform::DateFormatter formatter;
    // Gives dates such as "Mar 5, 2021" in English; one formatter serves all the rows.
    formatter.setDateFormat("MMM d, yyyy");
    // The order here is the order on screen. The table holds pointers to the date fields, which is
    // fine because it lives no longer than this call.
    const std::pair<const char*, const std::optional<QVDate>*> rows[] = {
        {"Target close date", &targetCloseDate},
        {"Final close date", &finalCloseDate},
        {"Date created", &createdDate},
        {"Last updated", &updatedDate},
    };
    std::vector<std::shared_ptr<QVInfo>> info;
    for (const auto& [name, date] : rows) {
        auto row = std::make_shared<QVInfo>();
        // The English label doubles as the lookup key for its translation, so rewording it here
        // needs the same change in the translations.
        row->nameString = QVLocalizedString(name);
        // A missing date keeps its row and shows the "N/A" text, so the result has four rows
        // whatever is set.
        row->valueString = *date ? formatter.stringFromDate(**date) : QVLocalizedString("N/A");
        info.push_back(std::move(row));
    }
    return info;
}

const ObjectMapping& QVSyndicate::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // The keys must match the server's spelling exactly, including "pictureUrl", which breaks the
    // underscore style of its neighbours.
    static const ObjectMapping& mapping = *new ObjectMapping(
        ObjectMapping::extending(QVBaseObject::objectMapping(),
                                 {
                                     enumeration("access_status", &QVSyndicate::accessStatus,
                                                 {{"RESTRICTED", QVSyndicateAccessStatusRestricted},
                                                  {"PENDING", QVSyndicateAccessStatusPending},
                                                  {"GRANTED", QVSyndicateAccessStatusGranted}}),
                                     plain("title", &QVSyndicate::title),
                                     plain("summary", &QVSyndicate::summary),
                                     plain("status", &QVSyndicate::status),
                                     serverDate("target_close_date", &QVSyndicate::targetCloseDate),
                                     serverDate("final_close_date", &QVSyndicate::finalCloseDate),
                                     url("pictureUrl", &QVSyndicate::imageURL),
                                     many("leads", &QVSyndicate::leads),
                                     many("followers", &QVSyndicate::followers),
                                     many("documents", &QVSyndicate::documents),
                                 }));
    return mapping;
}

std::shared_ptr<QVFeedObject> QVSyndicate::compactObject() {
    auto reference = std::make_shared<QVFeedObject>();
    reference->uniqueID = uniqueID;
    reference->title = title;
    reference->type = "SYNDICATE";
    // Unrelated to the method additionalInfo() in spite of the name: the reference gets the status
    // text, not the date rows. Description and image are left unset.
    reference->additionalInfo = status;
    return reference;
}
