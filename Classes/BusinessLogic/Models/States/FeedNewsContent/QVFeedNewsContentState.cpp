/*
 * Chooses the news page's header picture by trying three sources in order, so an earlier source
 * wins even when a later one is filled too.
 */
#include "Classes/BusinessLogic/Models/States/FeedNewsContent/QVFeedNewsContentState.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/BusinessLogic/Models/FeedContent/News/QVNews.h"

platform::OptionalURL QVFeedNewsContentState::headerImageURL() const {
    // A URL that is present but has empty text counts as missing, so it cannot stop the search
    // early.
    auto nonEmpty = [](const platform::OptionalURL& url) {
        return url && !url->absoluteString().empty();
    };
    if (feedNewsContent && nonEmpty(feedNewsContent->headerImageURL))
        return feedNewsContent->headerImageURL;
    if (feedNewsContent && nonEmpty(feedNewsContent->imageURL)) return feedNewsContent->imageURL;
    if (newsContent && nonEmpty(newsContent->imageURL)) return newsContent->imageURL;
    return std::nullopt;
}
