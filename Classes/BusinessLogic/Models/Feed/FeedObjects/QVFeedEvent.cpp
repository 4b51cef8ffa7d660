#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedEvent.h"

#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/JSON.h"

namespace {
// A missing start or place is left out rather than shown as a placeholder.
std::optional<std::string> eventLine(const QVEvent& event) {
    std::optional<std::string> start;
    if (event.startDate) {
        // Never destroyed: feed pages are mapped on a worker, which may still be mapping while
        // the process exits and destroys its statics.
        static const auto* formatter = [] {
            auto* made = new platform::DateFormatter();
            made->setDateFormat("MMM d yyyy, hh:mm a");
            made->setLocaleIdentifier("en_US");
            made->setTimeZone("GMT");
            return made;
        }();
        start = formatter->stringFromDate(*event.startDate);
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
