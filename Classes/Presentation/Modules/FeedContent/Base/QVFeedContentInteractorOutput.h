/*
 * Declares the calls that carry an interactor's outcomes back to the presenter. Deeplink fetches
 * and both bookmark changes have a success and a failure call, the failures carrying a QVError.
 */
#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/Foundation/URL.h"

#include <memory>
#include <string>

class QVBaseObject;

// The results of a content page's interactor.
class QVFeedContentInteractorOutput {
public:
    virtual ~QVFeedContentInteractorOutput() = default;

    virtual void didFetchDeeplinkedObject(const std::shared_ptr<QVBaseObject>& object) = 0;
    virtual void didFailToFetchDeeplinkedObjectWithError(const QVError& error) = 0;
    virtual void didAddFeedObjectToBookmarks() = 0;
    virtual void didFailToAddFeedObjectToBookmarksWithError(const QVError& error) = 0;
    virtual void didRemoveFeedObjectFromBookmarks() = 0;
    virtual void didFailToRemoveFeedObjectFromBookmarksWithError(const QVError& error) = 0;
    // The cached lookup has no failure call beside it, unlike the deeplink fetch.
    virtual void didFetchedCachedObject(const std::shared_ptr<QVBaseObject>& object) = 0;
    // The eight slug requests match the router's show methods kind for kind, and the external URL
    // matches openExternalURL. A new kind needs a method on both sides.
    virtual void didRequestSNHWithSlug(const std::string& slug) = 0;
    virtual void didRequestJobWithSlug(const std::string& slug) = 0;
    virtual void didRequestNewsWithSlug(const std::string& slug) = 0;
    virtual void didRequestProfileWithSlug(const std::string& slug) = 0;
    virtual void didRequestEventWithSlug(const std::string& slug) = 0;
    virtual void didRequestFirmWithSlug(const std::string& slug) = 0;
    virtual void didRequestSyndicateWithSlug(const std::string& slug) = 0;
    virtual void didRequestRankingWithSlug(const std::string& slug) = 0;
    virtual void didRequestExternalURL(const platform::URL& url) = 0;
};
