/*
 * Fills a news item from the server's JSON, shortens it to a feed reference and decides whether
 * the item has a video to play. The mapping stores whatever video link arrives, and the test for
 * YouTube is made on each call of hasVideo, so changing the link needs no further update.
 */
#include "Classes/BusinessLogic/Models/FeedContent/News/QVNews.h"

#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVYouTubeVideoURL.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"

// Built once on first use and shared by every news item, so nothing specific to a single item may
// go into it.
const ObjectMapping& QVNews::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // The field `url` hides the helper of that name here.
    static const ObjectMapping& mapping = *new ObjectMapping(
        ObjectMapping::extending(QVBaseObject::objectMapping(),
                                 {
                                     plain("title", &QVNews::title),
                                     plain("source", &QVNews::source),
                                     plain("is_featured", &QVNews::isFeatured),
                                     ObjectMappingHelpers::url("url", &QVNews::url),
                                     ObjectMappingHelpers::url("video_link", &QVNews::videoURL),
                                     ObjectMappingHelpers::url("image", &QVNews::imageURL),
                                     many("tags", &QVNews::tags),
                                 }));
    return mapping;
}

std::shared_ptr<QVFeedObject> QVNews::compactObject() {
    auto reference = std::make_shared<QVFeedObject>();
    reference->uniqueID = uniqueID;
    reference->title = title;
    reference->type = "NEWS";
    reference->imageURL = imageURL;
    reference->objectDescription = source;
    // The article's link changes its name here: url in the item is sourceURL in the reference. The
    // video link is not carried over.
    reference->sourceURL = url;
    return reference;
}

void QVNews::setBookmarkInfo(std::shared_ptr<const QVBookmarkInfo> info) {
    bookmarkInfo = std::move(info);
}

bool QVNews::hasVideo() const {
    // A link to another video site gives false here, although getVideoURL still returns it.
    return QVIsYouTubeVideoURL(videoURL);
}
