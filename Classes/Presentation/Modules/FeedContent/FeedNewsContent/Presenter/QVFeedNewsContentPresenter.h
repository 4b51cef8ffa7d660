/*
 * Declares the presenter that joins the news page's three sides: the module's configuration, the
 * view's events and the interactor's answers. It overrides the base presenter's fetch and render
 * steps to add what news needs, while the state object carries the id, the feed reference and the
 * full news between them. Events with an empty body are accepted and ignored.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePresenter.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Interactor/QVFeedNewsContentInteractorOutput.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Presenter/QVFeedNewsContentModuleInput.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentViewOutput.h"

#include <memory>

class QVFeedNewsContentSectionItemsFactory;
class QVFeedNewsContentState;
class QVFeedNewsContentViewInput;

// The news page: the preview from the feed reference, the full news from the cache and the
// server, the article below it, and the video of video news. Main thread only.
class QVFeedNewsContentPresenter final : public QVFeedContentBasePresenter,
                                         public virtual QVFeedNewsContentModuleInput,
                                         public virtual QVFeedNewsContentViewOutput,
                                         public virtual QVFeedNewsContentInteractorOutput {
public:
    // Can be null: the preview then gets its titles and image but no rows.
    std::shared_ptr<QVFeedNewsContentSectionItemsFactory> sectionItemsFactory;

    // A new state on every configuration; the slug case makes one on first use.
    std::shared_ptr<QVFeedNewsContentState> state();

    // Module.
    void configureModuleWithNewsID(const std::string& uniqueID) override;
    void configureModuleWithNewsContent(const std::shared_ptr<QVFeedNewsSimple>& news) override;
    // Takes an object of another class too. An id goes before a slug, and a null object leaves the
    // earlier configuration in place.
    void configureWithObject(const std::shared_ptr<QVBaseObject>& object) override;
    void fetchCachedContent() override;
    void fetchFreshContent() override;
    // Accepts null or an object that is not news, and then shows the reference's title; the fresh
    // counterpart treats the same input as a failure.
    void didFetchCachedContent(const std::shared_ptr<QVBaseObject>& object) override;
    void didFetchFreshContent(const std::shared_ptr<QVBaseObject>& object) override;
    void didFailToFetchFreshContentWithError(const QVError& error) override;
    void renderCachedContent(const std::shared_ptr<QVBaseObject>& object) override;
    void renderFreshContent(const std::shared_ptr<QVBaseObject>& object) override;

    // View.
    void didTriggerViewReadyEvent() override;
    // Retrying goes through retryButtonPressed() and the web view's own retry block, so this event
    // has nothing to do.
    void didTriggerRetryEvent() override {}
    void didRequestOpenInSafari() override {}
    void didTriggerInitialViewWillAppearEvent() override {}
    void didFinishLoadWebView() override;
    void didFailLoadWebViewWithError(const QVError& error) override;
    void didTriggerShowMoreButton() override;
    void didTriggerPlayButton() override;
    void didTriggerPreviewDidAppearEvent() override;
    void didTriggerWebViewDidAppearEvent() override;
    // Repeats only the fresh fetch, by slug if there is one and otherwise by id; the cache is not
    // asked again.
    void retryButtonPressed() override;

    // Interactor.
    void didFetchNewsContent(const std::shared_ptr<QVNews>& news) override;
    void didFailToFetchNewsContentWithError(const std::shared_ptr<QVNews>& news,
                                            const QVError& error) override;
    void
    didValidateYoutubeVideoForNewsContent(const std::shared_ptr<QVNewsContent>& content) override;
    // A link that fails the check opens no player and shows no message.
    void didFailToValidateVideoForNewsContentWithError(const std::shared_ptr<QVNewsContent>&,
                                                       const QVError&) override {}
    // The target depends on what is on screen: the open web view, or else the router.
    void didRequestExternalURL(const platform::URL& url) override;

protected:
    void stopPageLoading() override;

private:
    std::shared_ptr<QVFeedNewsContentViewInput> newsView() const;
    // Another item's answer: the page holds a reference of another id.
    bool isForeign(const std::shared_ptr<QVBaseObject>& object) const;
    // Takes full news, never null, from the cache or the server, and also makes the chat button
    // appear.
    void updateWithNews(const std::shared_ptr<QVNews>& news);
    void displayPreview();

    // Null until the page is configured or state() is first called; a const method has to test it,
    // as isForeign() does.
    std::shared_ptr<QVFeedNewsContentState> state_;
};
