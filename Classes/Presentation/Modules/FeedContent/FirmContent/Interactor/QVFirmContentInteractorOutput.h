/*
 * Declares the answers the presenter gets from the firm page's interactor. Those about a row carry
 * its feed object, since several rows can have requests pending at once.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorOutput.h"

#include <memory>

class QVFeedObject;
class QVFirm;
class QVShareInfo;

// What the firm page's interactor reports, always on the main queue.
class QVFirmContentInteractorOutput : public virtual QVFeedContentInteractorOutput {
public:
    // The firm is null if the service gave neither a firm nor an error.
    virtual void didFetchFirm(const std::shared_ptr<QVFirm>& firm) = 0;
    virtual void didReceiveError(const QVError& error) = 0;
    virtual void didChangeBookmark(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void didFailToChangeBookmarkOfObject(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void didDislikeObject(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void didFailToDislikeObjectWithError(const std::shared_ptr<QVFeedObject>& object,
                                                 const QVError& error) = 0;
    // Also sent after a failed request, because the row's loader must come down either way.
    virtual void didFetchShareInfoForObject(const std::shared_ptr<QVShareInfo>& shareInfo,
                                            const std::shared_ptr<QVFeedObject>& object) = 0;
};
