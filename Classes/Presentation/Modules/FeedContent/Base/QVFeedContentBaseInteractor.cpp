/*
 * Passes a content page's requests to the link, deeplink, bookmark, cache and storage services and
 * sends their results to a weakly held output. The output is looked up when a result arrives, not
 * when the request starts, so a result for a page that has gone is dropped. Link patterns are
 * registered when the first URL is handled and removed in the destructor. The service a method
 * uses must be set before the call, and the object must be owned by a shared_ptr because the
 * methods call shared_from_this.
 */
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseInteractor.h"

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksStorageService.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/BusinessLogic/Services/DeeplinkData/QVDeeplinkDataService.h"
#include "Classes/BusinessLogic/Services/GenericStorage/QVGenericStorageService.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkService.h"
#include "Classes/Core/Utils/QVBuildSettings/QVBuildSettings.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorOutput.h"

namespace {

using SlugResult = void (QVFeedContentInteractorOutput::*)(const std::string& slug);

// Ties a regex to the output method that takes its slug, so one loop can register every route. A
// new section needs a pattern, an output method and a row in the table below.
struct LinkRoute {
    const char* pattern;
    SlugResult result;
};

} // namespace

// Clears every pattern in the service, which is why linkService must not be shared with another
// page. It may still be null if the page was never given one.
QVFeedContentBaseInteractor::~QVFeedContentBaseInteractor() {
    if (linkService) linkService->unregisterAllRegexes();
}

void QVFeedContentBaseInteractor::fetchDeeplinkedObjectWithSlug(const std::string& slug) {
    // The strong pointer keeps the interactor alive until the fetch completes, unlike the bookmark
    // calls below, which hold it weakly.
    auto self = shared_from_this();
    QVRequired(*this, deeplinkDataService, "deeplinkDataService")
        .fetchObjectForSlugCompletion(
            slug, [self](std::shared_ptr<QVBaseObject> object, std::optional<QVError> error) {
                auto out = self->output();
                if (!out) return;
                // An error wins over any object; without one the object goes on as it came, null
                // included.
                if (error)
                    out->didFailToFetchDeeplinkedObjectWithError(*error);
                else
                    out->didFetchDeeplinkedObject(object);
            });
}

void QVFeedContentBaseInteractor::registerLinkPatterns() {
    auto& links = QVRequired(*this, linkService, "linkService");
    // Set ahead of the early return, so the hosts are applied again on each handled URL while the
    // patterns are registered once.
    links.setSupportedDomains(QVBuildSettings::webHosts());
    // Without this flag every tapped link would add all the routes again.
    if (linkPatternsRegistered_) return;
    linkPatternsRegistered_ = true;
    // Each pattern opens with a different section word and a slash, so a path fits at most one.
    // The parentheses take in the section word: for /investment-news/abc the group is
    // investment-news/abc, and the slug keeps its section.
    static const LinkRoute routes[] = {
        {kSNHPattern, &QVFeedContentInteractorOutput::didRequestSNHWithSlug},
        {kJobPattern, &QVFeedContentInteractorOutput::didRequestJobWithSlug},
        {kNewsPattern, &QVFeedContentInteractorOutput::didRequestNewsWithSlug},
        {kEventPattern, &QVFeedContentInteractorOutput::didRequestEventWithSlug},
        {kProfilePattern, &QVFeedContentInteractorOutput::didRequestProfileWithSlug},
        {kRankingPattern, &QVFeedContentInteractorOutput::didRequestRankingWithSlug},
        {kFirmPattern, &QVFeedContentInteractorOutput::didRequestFirmWithSlug},
        {kSyndicatePattern, &QVFeedContentInteractorOutput::didRequestSyndicateWithSlug},
    };
    // The handlers stay in linkService, which this object owns, so a strong pointer here would
    // form a cycle and the destructor would not run.
    std::weak_ptr<QVFeedContentBaseInteractor> weak = shared_from_this();
    for (const auto& route : routes) {
        links.registerRegexWithHandler(
            route.pattern,
            [weak, result = route.result](const std::vector<std::string>& captures,
                                          const std::map<std::string, std::string>&) {
                auto self = weak.lock();
                auto out = self ? self->output() : nullptr;
                // Without a capture there is no slug to open, so the handler does nothing.
                if (!out || captures.empty()) return;
                ((*out).*result)(captures.front());
            });
    }
}

void QVFeedContentBaseInteractor::handleURL(const platform::URL& url) {
    // Has to come first: it gives the service its patterns and passes linkService through
    // QVRequired before the plain dereference below.
    registerLinkPatterns();
    // A URL the service does not report as handled goes to the output as external; a path such as
    // /about fits none of the patterns.
    if (linkService->handleURL(url)) return;
    if (auto out = output()) out->didRequestExternalURL(url);
}

void QVFeedContentBaseInteractor::addFeedObjectToBookmarksWithContentObject(
    const std::shared_ptr<QVFeedObject>& feedObject,
    const std::shared_ptr<QVBaseObject>& contentObject) {
    // Held weakly, so this callback does not keep a closed page's interactor alive; the result is
    // then just not reported.
    std::weak_ptr<QVFeedContentBaseInteractor> weak = shared_from_this();
    QVRequired(*this, bookmarksStorageService, "bookmarksStorageService")
        .addFeedObjectToBookmarksWithContentObjectSenderCompletion(
            feedObject, contentObject, shared_from_this(), [weak](std::optional<QVError> error) {
                auto self = weak.lock();
                auto out = self ? self->output() : nullptr;
                if (!out) return;
                if (error)
                    out->didFailToAddFeedObjectToBookmarksWithError(*error);
                else
                    out->didAddFeedObjectToBookmarks();
            });
}

// Mirrors the add call but answers through its own pair of output methods, which is how the
// presenter knows which direction a retry must repeat.
void QVFeedContentBaseInteractor::removeFeedObjectFromBookmarksWithContentObject(
    const std::shared_ptr<QVFeedObject>& feedObject,
    const std::shared_ptr<QVBaseObject>& contentObject) {
    std::weak_ptr<QVFeedContentBaseInteractor> weak = shared_from_this();
    QVRequired(*this, bookmarksStorageService, "bookmarksStorageService")
        .removeFeedObjectFromBookmarksWithContentObjectSenderCompletion(
            feedObject, contentObject, shared_from_this(), [weak](std::optional<QVError> error) {
                auto self = weak.lock();
                auto out = self ? self->output() : nullptr;
                if (!out) return;
                if (error)
                    out->didFailToRemoveFeedObjectFromBookmarksWithError(*error);
                else
                    out->didRemoveFeedObjectFromBookmarks();
            });
}

void QVFeedContentBaseInteractor::cacheObject(const std::shared_ptr<QVBaseObject>& object) {
    // The presenter hands over fetched objects unchecked, so null is filtered here.
    if (!object) return;
    // With no completion block, the outcome of the write is not reported to the output.
    QVRequired(*this, cacheService, "cacheService").cacheObjectWithCompletionBlock(object, nullptr);
}

void QVFeedContentBaseInteractor::fetchCachedObjectWithClassUniqueID(
    const std::string& className, const std::optional<std::string>& uniqueID) {
    auto self = shared_from_this();
    QVRequired(*this, cacheService, "cacheService")
        .fetchCachedObjectWithClassUniqueIDCompletionBlock(
            className, uniqueID, [self](std::shared_ptr<QVBaseObject> object) {
                // The object is passed on without a check, so the output has to cope with null
                // when nothing was found.
                if (auto out = self->output()) out->didFetchedCachedObject(object);
            });
}

void QVFeedContentBaseInteractor::updateStorage(
    const std::vector<std::shared_ptr<QVBaseObject>>& objects) {
    QVRequired(*this, genericStorageService, "genericStorageService").setObjects(objects);
}
