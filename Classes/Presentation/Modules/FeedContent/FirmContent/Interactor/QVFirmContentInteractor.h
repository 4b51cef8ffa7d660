#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Interactor/QVFirmContentInteractorInput.h"

#include <memory>

class QVFirmService;
class QVOpinionService;

// The firm page's interactor: the firm by id, the job rows' bookmarks and downvotes, and the
// bookmark changes other screens make.
class QVFirmContentInteractor final : public QVFeedContentBaseInteractor,
                                      public virtual QVFirmContentInteractorInput {
public:
    std::shared_ptr<QVFirmService> firmService;
    std::shared_ptr<QVOpinionService> opinionService;

    void fetchFirmWithID(const std::string& uniqueID) override;
    void addFeedObjectToBookmarks(const std::shared_ptr<QVFeedObject>& object) override;
    void removeFeedObjectFromBookmarks(const std::shared_ptr<QVFeedObject>& object) override;
    void startObservingBookmarks() override;
    void stopObservingBookmarks() override;
    void dislikeObject(const std::shared_ptr<QVFeedObject>& object) override;
    void bookmarkDidChangeContentObject(const std::shared_ptr<QVFeedObject>& feedObject,
                                        const std::shared_ptr<QVBaseObject>&) override;

private:
    void changeBookmark(const std::shared_ptr<QVFeedObject>& object, bool adding);
};
