#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/Presenter/QVFeedContentModuleInput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorOutput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPresenterInput.h"
#include "Classes/Presentation/Protocols/QVFeedContentModule.h"

#include <memory>
#include <optional>
#include <string>

class QVFeedContentInteractorInput;
class QVFeedContentModuleOutput;
class QVFeedContentPresenterOutput;
class QVFeedContentRouterInput;
class QVFeedObject;

// The base of every content page's presenter: the cached-then-fresh module states, the rendering
// gate the pager closes while the member drags, the bookmark and chat buttons and the routing of
// links to further pages. Main thread only.
class QVFeedContentBasePresenter : public virtual QVFeedContentModuleInput,
                                   public virtual QVFeedContentPresenterInput,
                                   public virtual QVFeedContentInteractorOutput,
                                   public virtual QVFeedContentModule,
                                   public std::enable_shared_from_this<QVFeedContentBasePresenter> {
public:
    bool shouldRenderCachedContent = false;
    bool shouldRenderFreshContent = false;
    std::shared_ptr<QVFeedContentInteractorInput> interactor;
    std::shared_ptr<QVFeedContentRouterInput> router;
    std::shared_ptr<QVFeedObject> bookmarkFeedObject;
    std::shared_ptr<QVBaseObject> bookmarkObject;
    std::optional<std::string> slug;
    std::shared_ptr<QVFeedContentModuleOutput> moduleOutput;

    bool contentRenderingAllowed() const { return contentRenderingAllowed_; }

    // Module.
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;
    void configureModuleWithSlug(const std::string& slug) override;
    void configureWithObject(const std::shared_ptr<QVBaseObject>& object) override;
    void configurePlaceholderWithObject(const std::shared_ptr<QVBaseObject>& object) override;
    void fetchCachedContent() override;
    void fetchFreshContent() override;
    void setContentRenderingAllowed(bool allowed) override;
    QVFeedContentModuleState moduleState() const override { return moduleState_; }
    std::shared_ptr<QVFeedContentPage> view() const override { return view_.lock(); }
    void setView(std::weak_ptr<QVFeedContentPage> view) override { view_ = std::move(view); }

    // Results a page's own fetches end in.
    virtual void didFetchCachedContent(const std::shared_ptr<QVBaseObject>& object);
    virtual void didFetchFreshContent(const std::shared_ptr<QVBaseObject>& object);
    virtual void didFailToFetchFreshContentWithError(const QVError& error);
    virtual void renderCachedContent(const std::shared_ptr<QVBaseObject>& object);
    virtual void renderFreshContent(const std::shared_ptr<QVBaseObject>& object);
    // The bookmark icon after what bookmarkObject's info says.
    void handleBookmarkState();

    // View events.
    void didTriggerViewWillAppearEvent() override;
    void bookmarkButtonPressed() override;
    void chatButtonPressed() override;
    void retryButtonPressed() override;
    void didRequestURL(const platform::URL& url) override;

    // Interactor results.
    void didFetchDeeplinkedObject(const std::shared_ptr<QVBaseObject>& object) override;
    void didFailToFetchDeeplinkedObjectWithError(const QVError& error) override;
    void didAddFeedObjectToBookmarks() override;
    void didFailToAddFeedObjectToBookmarksWithError(const QVError& error) override;
    void didRemoveFeedObjectFromBookmarks() override;
    void didFailToRemoveFeedObjectFromBookmarksWithError(const QVError& error) override;
    void didFetchedCachedObject(const std::shared_ptr<QVBaseObject>& object) override;
    void didRequestSNHWithSlug(const std::string& slug) override;
    void didRequestJobWithSlug(const std::string& slug) override;
    void didRequestNewsWithSlug(const std::string& slug) override;
    void didRequestProfileWithSlug(const std::string& slug) override;
    void didRequestEventWithSlug(const std::string& slug) override;
    void didRequestFirmWithSlug(const std::string& slug) override;
    void didRequestSyndicateWithSlug(const std::string& slug) override;
    void didRequestRankingWithSlug(const std::string& slug) override;
    void didRequestExternalURL(const platform::URL& url) override;

protected:
    // The page's view as the bookmark button's owner; empty once the page is gone.
    std::shared_ptr<QVFeedContentPresenterOutput> presenterOutput() const;
    QVFeedContentInteractorInput& requiredInteractor() const;
    QVFeedContentRouterInput& requiredRouter() const;
    // The connection error of a fresh fetch: a retry fetches again behind the pager's loader, a
    // cancel stops the page's loading and hides that loader.
    void showFreshContentErrorWithRetry(const QVError& error);
    // What a cancel stops: a table page's own loader, unless the page has another.
    virtual void stopPageLoading();

private:
    // Shows the connection error of a bookmark change whose retry repeats it.
    void showBookmarkError(const QVError& error, bool adding);

    bool contentRenderingAllowed_ = false;
    QVFeedContentModuleState moduleState_ = QVFeedContentModuleStateInitial;
    std::weak_ptr<QVFeedContentPage> view_;
};
