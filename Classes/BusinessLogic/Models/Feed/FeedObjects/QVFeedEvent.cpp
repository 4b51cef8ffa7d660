#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedEvent.h"

#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/JSON.h"

namespace {
// A missing start or place is left out rather than shown as a placeholder.
std::optional<std::string> eventLine(const QVEvent& event) {
    std::optional<std::string> start;
    if (event.startDate) {
        static const platform::DateFormatter formatter = [] {
            platform::DateFormatter f;
            f.setDateFormat("MMM d yyyy, hh:mm a");
            f.setLocaleIdentifier("en_US");
            f.setTimeZone("GMT");
            return f;
        }();
        start = formatter.stringFromDate(*event.startDate);
    }
    if (start && event.location) return *start + " at " + *event.location;
    return start ? start : event.location;
}

} // namespace

std::shared_ptr<QVFeedEvent> QVFeedEvent::createWithEvent(const QVEvent& event) {
    auto reference = std::make_shared<QVFeedEvent>();
    reference->fillWithProperties(event.dictionaryRepresentation());
    reference->title = event.name;
    reference->additionalInfo = eventLine(event);
    reference->imageURL = event.avatarURL;
    return reference;
}

QVSearchCellItemClass QVFeedEvent::getSearchCellItemClass() const {
    return QVSearchCellItemClass::QVSearchEventTableViewCellItem;
}
