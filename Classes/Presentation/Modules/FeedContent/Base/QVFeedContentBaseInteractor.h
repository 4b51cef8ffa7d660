#pragma once

#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksStorageServiceObserver.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorInput.h"

#include <memory>

class QVBookmarksStorageService;
class QVCacheService;
class QVDeeplinkDataService;
class QVFeedContentInteractorOutput;
class QVGenericStorageService;
class QVLinkService;

// The base of every content page's interactor: resolves a slug, routes a tapped link to a further
// page or to the system, changes bookmarks and reads and writes the page's object in the cache.
// Main thread only.
class QVFeedContentBaseInteractor
    : public virtual QVFeedContentInteractorInput,
      public QVBookmarksStorageServiceObserver,
      public std::enable_shared_from_this<QVFeedContentBaseInteractor> {
public:
    // Each is tried in this order on the link's path; the section word must open the path.
    static constexpr const char* kSNHPattern = "^/(search-and-hire/.+)";
    static constexpr const char* kJobPattern = "^/(investment-jobs/.+)";
    static constexpr const char* kNewsPattern = "^/(investment-news/.+)";
    static constexpr const char* kEventPattern = "^/(institutional-investor-event/.+)";
    static constexpr const char* kProfilePattern = "^/(investment-professional/.+)";
    static constexpr const char* kRankingPattern = "^/(rankings/.+)";
    static constexpr const char* kFirmPattern = "^/(investment-firm-profile/.+)";
    static constexpr const char* kSyndicatePattern = "^/(syndicates/.+)";

    ~QVFeedContentBaseInteractor() override;

    std::shared_ptr<QVFeedContentInteractorOutput> output() const { return output_.lock(); }
    void setOutput(std::weak_ptr<QVFeedContentInteractorOutput> output) {
        output_ = std::move(output);
    }
    std::shared_ptr<QVBookmarksStorageService> bookmarksStorageService;
    std::shared_ptr<QVCacheService> cacheService;
    std::shared_ptr<QVDeeplinkDataService> deeplinkDataService;
    // The page's own router: its patterns touch no other.
    std::shared_ptr<QVLinkService> linkService;
    std::shared_ptr<QVGenericStorageService> genericStorageService;

    void fetchDeeplinkedObjectWithSlug(const std::string& slug) override;
    void handleURL(const platform::URL& url) override;
    void addFeedObjectToBookmarksWithContentObject(
        const std::shared_ptr<QVFeedObject>& feedObject,
        const std::shared_ptr<QVBaseObject>& contentObject) override;
    void removeFeedObjectFromBookmarksWithContentObject(
        const std::shared_ptr<QVFeedObject>& feedObject,
        const std::shared_ptr<QVBaseObject>& contentObject) override;
    void cacheObject(const std::shared_ptr<QVBaseObject>& object) override;
    void fetchCachedObjectWithClassUniqueID(const std::string& className,
                                            const std::optional<std::string>& uniqueID) override;
    void updateStorage(const std::vector<std::shared_ptr<QVBaseObject>>& objects) override;

    void bookmarkDidChangeContentObject(const std::shared_ptr<QVFeedObject>&,
                                        const std::shared_ptr<QVBaseObject>&) override {}

private:
    void registerLinkPatterns();

    std::weak_ptr<QVFeedContentInteractorOutput> output_;
    bool linkPatternsRegistered_ = false;
};
