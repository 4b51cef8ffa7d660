/*
 * Fills a firm from the server's JSON and shortens it to a feed reference. The constructor and
 * compactObject stamp the same type word, while the other values of a reference come from fields
 * that the mapping or the caller has set before.
 */
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/FeedContent/QVContentLocation.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"

namespace {

// One constant for both uses, so a firm made in code and its reference cannot drift apart.
constexpr const char* kFirmType = "FIRM";

} // namespace

QVFirm::QVFirm() {
    type = kFirmType;
}

std::string QVFirm::location() const {
    return QVContentLocation(city, country);
}

const ObjectMapping& QVFirm::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // A function-local static is initialised once even when several threads make the first call
    // together.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("name", &QVFirm::name),
                                           plain("country", &QVFirm::country),
                                           plain("city", &QVFirm::city),
                                           plain("about", &QVFirm::about),
                                           url("avatar", &QVFirm::imageURL),
                                           url("website", &QVFirm::websiteURL),
                                           many("members", &QVFirm::members),
                                           many("jobs", &QVFirm::jobs),
                                           many("tags", &QVFirm::attributes),
                                       }));
    return mapping;
}

std::shared_ptr<QVFeedObject> QVFirm::compactObject() {
    auto reference = std::make_shared<QVFeedObject>();
    reference->uniqueID = uniqueID;
    reference->title = name;
    // Uses the constant and not the firm's own type, which may have been changed since
    // construction.
    reference->type = kFirmType;
    reference->imageURL = imageURL;
    // A missing country leaves the description unset, whereas location() would give an empty
    // string.
    reference->objectDescription = country;
    return reference;
}
