/*
 * Fills a job from the server's JSON, including its nested firm, and shortens it to a feed
 * reference. City and country are kept apart in the fields and joined only on demand, so a later
 * change to either shows up in the next call of location() or compactObject().
 */
#include "Classes/BusinessLogic/Models/FeedContent/Job/QVJob.h"

#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/FeedContent/QVContentLocation.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

std::string QVJob::location() const {
    return QVContentLocation(city, country);
}

const ObjectMapping& QVJob::objectMapping() {
    using namespace ObjectMappingKinds;
    // The heap object is left alive on purpose of lifetime: callers keep a plain reference to it.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("job_title", &QVJob::title),
                                           plain("country", &QVJob::country),
                                           plain("city", &QVJob::city),
                                           plain("company", &QVJob::company),
                                           plain("job_description", &QVJob::jobDescription),
                                           one("firm", &QVJob::firm),
                                       }));
    return mapping;
}

std::shared_ptr<QVFeedObject> QVJob::compactObject() {
    auto reference = std::make_shared<QVFeedObject>();
    reference->uniqueID = uniqueID;
    reference->title = title;
    reference->type = "JOB";
    // This is set in every case: a job without city and country gets an empty string here, not a
    // missing value.
    reference->objectDescription = location();
    return reference;
}

// Replaces the whole bookmark state; passing null clears it.
void QVJob::setBookmarkInfo(std::shared_ptr<const QVBookmarkInfo> info) {
    bookmarkInfo = std::move(info);
}
