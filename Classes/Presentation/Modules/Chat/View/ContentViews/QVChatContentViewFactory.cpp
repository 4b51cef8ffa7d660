/*
 * Turns a feed object into the matching card view. The object's type word picks the card class,
 * and the object's general fields are mapped to that card's own setters, with a different meaning
 * for each type. The public method guards against null and adds the loading state when the object
 * has no text yet.
 */
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatContentViewFactory.h"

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

std::optional<std::string> orElse(const std::optional<std::string>& first,
                                  const std::optional<std::string>& second) {
    // Tests for presence, not content: a first value that is present but empty still wins over the
    // second.
    return first ? first : second;
}

// Converts the platform's optional URL into the standard optional that the card setters take.
std::optional<platform::URL> url(const platform::OptionalURL& url) {
    if (!url) return std::nullopt;
    return *url;
}

// Each branch builds one card and returns it. A new type needs its own branch here, or its objects
// get no card.
std::shared_ptr<QVChatBaseContentView> cardForObject(const QVFeedObject& object) {
    // A missing type becomes an empty string, matches no branch and ends in null. The comparison
    // is exact, so "news" in lower case finds nothing either.
    const std::string type = object.type.value_or("");
    if (type == "NEWS") {
        auto view = std::make_shared<QVChatNewsContentView>();
        view->setTitle(object.title);
        // The additional info is preferred, with the description as the fallback line.
        view->setWebsite(orElse(object.additionalInfo, object.objectDescription));
        view->setImageURL(url(object.imageURL));
        return view;
    }
    if (type == "EVENT") {
        platform::DateFormatter formatter;
        formatter.setDateStyle(platform::DateFormatterStyle::Short);
        formatter.setTimeStyle(platform::DateFormatterStyle::Short);
        auto view = std::make_shared<QVChatEventContentView>();
        view->setTitle(object.title);
        // Without a created date, the description stands in for the formatted date and is shown as
        // it is.
        view->setDate(object.createdDate ? formatter.stringFromDate(*object.createdDate)
                                         : object.objectDescription);
        view->setLocation(object.additionalInfo);
        view->setImageURL(url(object.imageURL));
        return view;
    }
    // Both type words share one card, which is given no picture.
    if (type == "JOB" || type == "SNH") {
        auto view = std::make_shared<QVChatJobContentView>();
        view->setTitle(object.title);
        view->setLocation(orElse(object.additionalInfo, object.objectDescription));
        return view;
    }
    if (type == "RANKING") {
        auto view = std::make_shared<QVChatRankingContentView>();
        view->setTitle(object.title);
        // The description fills a different slot in each card: the year here, the headline for a
        // profile, the location for a firm.
        view->setYear(object.objectDescription);
        view->setImageURL(url(object.imageURL));
        return view;
    }
    if (type == "PROFILE") {
        auto view = std::make_shared<QVChatProfileContentView>();
        view->setName(object.title);
        view->setProfessionalHeadline(object.objectDescription);
        view->setImageURL(url(object.imageURL));
        return view;
    }
    if (type == "FIRM") {
        auto view = std::make_shared<QVChatFirmContentView>();
        view->setTitle(object.title);
        view->setLocation(object.objectDescription);
        view->setImageURL(url(object.imageURL));
        return view;
    }
    if (type == "SYNDICATE") {
        auto view = std::make_shared<QVChatSyndicateContentView>();
        view->setTitle(object.title);
        view->setStatus(object.additionalInfo);
        return view;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<QVChatBaseContentView>
QVChatContentViewFactory::contentViewWithObject(const std::shared_ptr<QVFeedObject>& object) const {
    if (!object) return nullptr;
    auto view = cardForObject(*object);
    // Both fields must be absent. An object with a title but no description is shown straight
    // away, and so is one whose title is present but empty. Nothing here lifts the veil again;
    // that takes a call to hideLoading or a new card made from the filled object.
    if (view && !object->title && !object->objectDescription) view->showLoading();
    return view;
}
