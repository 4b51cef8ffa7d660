/*
 * Condenses a full QVNews into a reference and picks the news cell for its search row.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"

#include "Classes/BusinessLogic/Models/FeedContent/News/QVNews.h"
#include "Platform/Foundation/JSON.h"

std::shared_ptr<QVFeedNewsSimple> QVFeedNewsSimple::createWithNews(const QVNews& news) {
    auto reference = std::make_shared<QVFeedNewsSimple>();
    // Fill first: the four assignments below then override mapped values, and an empty source,
    // image or video clears the field.
    reference->fillWithProperties(news.dictionaryRepresentation());
    reference->title = news.title;
    reference->additionalInfo = news.source;
    reference->imageURL = news.imageURL;
    reference->videoURL = news.videoURL;
    return reference;
}

QVSearchCellItemClass QVFeedNewsSimple::getSearchCellItemClass() const {
    return QVSearchCellItemClass::QVSearchNewsTableViewCellItem;
}
