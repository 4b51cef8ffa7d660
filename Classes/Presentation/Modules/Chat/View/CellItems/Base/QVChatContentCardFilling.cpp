/*
 * Maps the generic fields of a feed object onto the setters of each card kind.
 * QVChatKindContentCellItem calls fillCard with its own card type, and the overload is picked at
 * compile time, so a new card kind needs an overload here before its row will build. The small
 * readers above the overloads turn a null object into an empty value, which lets each overload run
 * straight through without checks of its own.
 */
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatContentCardFilling.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatEventContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatFirmContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatJobContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatNewsContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatProfileContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatRankingContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatSyndicateContentView.h"
#include "Platform/Foundation/DateFormatter.h"

namespace {

using Text = std::optional<std::string>;

Text title(const QVFeedObject* object) {
    return object ? object->title : std::nullopt;
}

// What this field means depends on the card: a website for news, a place for events and firms, a
// year for rankings, a headline for profiles, a status for syndicates.
Text additionalInfo(const QVFeedObject* object) {
    return object ? object->additionalInfo : std::nullopt;
}

Text objectDescription(const QVFeedObject* object) {
    return object ? object->objectDescription : std::nullopt;
}

std::optional<platform::URL> imageURL(const QVFeedObject* object) {
    if (!object || !object->imageURL) return std::nullopt;
    return *object->imageURL;
}

// The fixed POSIX locale keeps the parser independent of the user's regional settings. The Z in
// the pattern is quoted, so it is matched as a plain letter and the GMT zone is what makes the
// time UTC: "2017-03-01T18:30:00Z" is shown as 19:30 on a device one hour ahead. A description
// such as "Friday evening" does not parse and gives way to the creation date; without one, the
// description itself is returned, which may be empty.
Text eventDate(const QVFeedObject* object) {
    platform::DateFormatter parser;
    parser.setLocaleIdentifier("en_US_POSIX");
    parser.setDateFormat("yyyy-MM-dd'T'HH:mm:ss'Z'");
    parser.setTimeZone("GMT");
    platform::DateFormatter shown;
    shown.setDateStyle(platform::DateFormatterStyle::Short);
    shown.setTimeStyle(platform::DateFormatterStyle::Short);
    const Text description = objectDescription(object);
    if (description)
        if (auto date = parser.dateFromString(*description)) return shown.stringFromDate(*date);
    if (object && object->createdDate) return shown.stringFromDate(*object->createdDate);
    return description;
}

} // namespace

namespace QVChatContentCardFilling {

void fillCard(QVChatNewsContentView& card, const QVFeedObject* object) {
    card.setTitle(title(object));
    card.setWebsite(additionalInfo(object));
    card.setImageURL(imageURL(object));
}

void fillCard(QVChatEventContentView& card, const QVFeedObject* object) {
    card.setDate(eventDate(object));
    card.setTitle(title(object));
    card.setLocation(additionalInfo(object));
    card.setImageURL(imageURL(object));
}

void fillCard(QVChatJobContentView& card, const QVFeedObject* object) {
    card.setTitle(title(object));
    // The test is whether a description exists, not whether it has characters: an empty string
    // still wins over the additional info.
    const Text description = objectDescription(object);
    card.setLocation(description ? description : additionalInfo(object));
}

void fillCard(QVChatRankingContentView& card, const QVFeedObject* object) {
    card.setTitle(title(object));
    card.setYear(additionalInfo(object));
    card.setImageURL(imageURL(object));
}

void fillCard(QVChatProfileContentView& card, const QVFeedObject* object) {
    card.setName(title(object));
    card.setProfessionalHeadline(additionalInfo(object));
    card.setImageURL(imageURL(object));
}

void fillCard(QVChatFirmContentView& card, const QVFeedObject* object) {
    card.setTitle(title(object));
    card.setLocation(additionalInfo(object));
    card.setImageURL(imageURL(object));
}

void fillCard(QVChatSyndicateContentView& card, const QVFeedObject* object) {
    card.setTitle(title(object));
    card.setStatus(additionalInfo(object));
}

} // namespace QVChatContentCardFilling
