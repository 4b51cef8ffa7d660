/*
 * Maps the JSON keys shared by the content references and gives the default behaviour that
 * subclasses refine. Subclasses such as QVFeedFirm extend this mapping with their own keys and
 * override the search cell. Bookmark state is not among the keys mapped here; it is set
 * separately.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVYouTubeVideoURL.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVFeedObject::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("title", &QVFeedObject::title),
                                           plain("additionalInfo", &QVFeedObject::additionalInfo),
                                           url("pictureUrl", &QVFeedObject::imageURL),
                                           url("thumbUrl", &QVFeedObject::thumbnailURL),
                                           url("contentUrl", &QVFeedObject::contentURL),
                                           url("headerImageUrl", &QVFeedObject::headerImageURL),
                                           url("videoUrl", &QVFeedObject::videoURL),
                                           url("sourceUrl", &QVFeedObject::sourceURL),
                                       }));
    return mapping;
}

std::shared_ptr<QVFeedObject> QVFeedObject::compactObject() {
    // The object must already be owned by a shared_ptr. The cast is unchecked, which is enough
    // because this instance is a QVFeedObject.
    return std::static_pointer_cast<QVFeedObject>(shared_from_this());
}

void QVFeedObject::setBookmarkInfo(std::shared_ptr<const QVBookmarkInfo> info) {
    // Replaces the whole bookmark state; a null pointer clears it.
    bookmarkInfo = std::move(info);
}

bool QVFeedObject::hasVideo() const {
    // Worked out from videoURL on each call, so a URL that is not recognised as YouTube counts as
    // no video.
    return QVIsYouTubeVideoURL(videoURL);
}

QVSearchCellItemClass QVFeedObject::getSearchCellItemClass() const {
    // The fallback for kinds without an override, such as QVFeedSyndicateBanner.
    return QVSearchCellItemClass::QVSearchOtherTableViewCellItem;
}
