/*
 * Declares the interactor that stands between the firm page's presenter and the services. Requests
 * come in through QVFirmContentInteractorInput, and answers go to the output kept by the base
 * class. It also acts as an observer of the bookmark storage, so it must be owned by a shared
 * pointer: its methods call shared_from_this().
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Interactor/QVFirmContentInteractorInput.h"

#include <memory>

class QVFirmService;
class QVOpinionService;
class QVSessionStorage;
class QVShareInfoService;

// The firm page's interactor: the firm by id, the job rows' bookmarks, downvotes and share texts,
// and the bookmark changes other screens make.
class QVFirmContentInteractor final : public QVFeedContentBaseInteractor,
                                      public virtual QVFirmContentInteractorInput {
public:
    // Set by the assembly's interactorProperties() and needed before the first request that uses
    // them.
    std::shared_ptr<QVFirmService> firmService;
    std::shared_ptr<QVOpinionService> opinionService;
    std::shared_ptr<QVShareInfoService> shareInfoService;
    std::shared_ptr<QVSessionStorage> sessionStorage;

    void fetchFirmWithID(const std::string& uniqueID) override;
    void addFeedObjectToBookmarks(const std::shared_ptr<QVFeedObject>& object) override;
    void removeFeedObjectFromBookmarks(const std::shared_ptr<QVFeedObject>& object) override;
    void startObservingBookmarks() override;
    void stopObservingBookmarks() override;
    void dislikeObject(const std::shared_ptr<QVFeedObject>& object) override;
    void fetchShareInfoForObject(const std::shared_ptr<QVFeedObject>& object) override;
    std::shared_ptr<QVUser> currentUser() override;
    // Called by the bookmark storage, not by the presenter, and only of use between the start and
    // stop of observing.
    void bookmarkDidChangeContentObject(const std::shared_ptr<QVFeedObject>& feedObject,
                                        const std::shared_ptr<QVBaseObject>&) override;

private:
    // Does the work of the add and remove methods above; adding chooses between them.
    void changeBookmark(const std::shared_ptr<QVFeedObject>& object, bool adding);
};
