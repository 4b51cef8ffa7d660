/*
 * Fills an event from the server's JSON and shortens it to a feed reference. The mapping adds the
 * event's keys to those of the base object and writes straight into the public fields;
 * compactObject then reads the same fields, so a reference taken before the event is filled
 * carries little more than its type.
 */
#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "Platform/Foundation/DateFormatter.h"

// Built on the first call and never deleted, so the returned reference stays valid even while
// other statics are destroyed at exit.
const ObjectMapping& QVEvent::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // The field `url` hides the helper of that name here.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(),
        {
            enumeration("action.type", &QVEvent::actionType,
                        {{"REQUEST_INVITE", QVEventActionTypeRequestInvite},
                         {"PENDING", QVEventActionTypePending},
                         {"RSVP", QVEventActionTypeRSVP},
                         {"CANCEL", QVEventActionTypeCancel}}),
            plain("about", &QVEvent::about),
            plain("name", &QVEvent::name),
            serverDate("start_date", &QVEvent::startDate),
            serverDate("end_date", &QVEvent::endDate),
            plain("location", &QVEvent::location),
            plain("address", &QVEvent::address),
            ObjectMappingHelpers::url("link", &QVEvent::url),
            ObjectMappingHelpers::url("avatar", &QVEvent::avatarURL),
            ObjectMappingHelpers::url("banner", &QVEvent::bannerURL),
            plain("is_premium", &QVEvent::isPremium),
            many("tags", &QVEvent::tags),
        }));
    return mapping;
}

std::shared_ptr<QVFeedObject> QVEvent::compactObject() {
    auto reference = std::make_shared<QVFeedObject>();
    reference->uniqueID = uniqueID;
    reference->title = name;
    // Written as a literal and not copied from the event, so the reference has its type even when
    // the event's own is unset.
    reference->type = "EVENT";
    reference->additionalInfo = location;
    reference->imageURL = avatarURL;
    // Without a start date the description stays unset; the date may be dereferenced only inside
    // this check.
    if (startDate) {
        platform::DateFormatter formatter;
        formatter.setDateStyle(platform::DateFormatterStyle::Short);
        formatter.setTimeStyle(platform::DateFormatterStyle::Short);
        reference->objectDescription = formatter.stringFromDate(*startDate);
    }
    return reference;
}
