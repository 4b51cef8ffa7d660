/*
 * Runs the news page from its configuration to the loaded article. Configuring leaves an id, a
 * feed reference or a slug; the fetch methods send these to the interactor, and the answers return
 * through the didFetch methods. Answers with another id than the reference's are dropped, and the
 * rest update the state and the bookmark objects. The feed reference supplies the preview rows,
 * while the full news supplies the article's URL. The view is looked up for each use and may be
 * missing.
 */
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Presenter/QVFeedNewsContentPresenter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/BusinessLogic/Models/FeedContent/News/QVNews.h"
#include "Classes/BusinessLogic/Models/States/FeedNewsContent/QVFeedNewsContentState.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorInput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentRouterInput.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Interactor/QVFeedNewsContentInteractorInput.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Presenter/QVFeedNewsContentSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentViewInput.h"
#include "Platform/Foundation/LocalizedString.h"

#include "Platform/Foundation/StringUtils.h"
#include <nlohmann/json.hpp>

namespace {

std::string newsTitle() {
    return platform::uppercaseString(QVLocalizedString("News"));
}

// The news page reads a feed reference: a reference of another class is copied into one.
std::shared_ptr<QVFeedNewsSimple> newsReference(const std::shared_ptr<QVBaseObject>& object) {
    // A feed reference is returned as it is, not copied, so the page and the caller share one
    // object.
    if (auto reference = std::dynamic_pointer_cast<QVFeedNewsSimple>(object)) return reference;
    if (auto news = std::dynamic_pointer_cast<QVNews>(object))
        return QVFeedNewsSimple::createWithNews(*news);
    auto reference = std::make_shared<QVFeedNewsSimple>();
    // The object must not be null here; configureWithObject() has already turned null away.
    reference->fillWithProperties(object->dictionaryRepresentation());
    return reference;
}

} // namespace

std::shared_ptr<QVFeedNewsContentState> QVFeedNewsContentPresenter::state() {
    // Callers can use the result without a null test, even before the page is configured.
    if (!state_) state_ = std::make_shared<QVFeedNewsContentState>();
    return state_;
}

// Null when there is no view or it is of another type, so callers test it before use.
std::shared_ptr<QVFeedNewsContentViewInput> QVFeedNewsContentPresenter::newsView() const {
    return std::dynamic_pointer_cast<QVFeedNewsContentViewInput>(view());
}

void QVFeedNewsContentPresenter::configureModuleWithNewsID(const std::string& uniqueID) {
    // Starts from an empty state, so no reference or news of an earlier item stays; the preview
    // has no feed reference until fresh news arrives.
    state_ = std::make_shared<QVFeedNewsContentState>();
    state_->uniqueID = uniqueID;
}

void QVFeedNewsContentPresenter::configureModuleWithNewsContent(
    const std::shared_ptr<QVFeedNewsSimple>& news) {
    state_ = std::make_shared<QVFeedNewsContentState>();
    state_->feedNewsContent = news;
    // Null news leaves the state without an id, and fetchFreshContent() then has nothing to ask
    // for by id.
    state_->uniqueID = news ? news->uniqueID : std::nullopt;
}

void QVFeedNewsContentPresenter::configureWithObject(const std::shared_ptr<QVBaseObject>& object) {
    if (!object) return;
    if (object->uniqueID) {
        // fetchFreshContent() prefers a slug to an id, so a slug left from earlier use would load
        // the wrong item.
        slug.reset();
        configureModuleWithNewsContent(newsReference(object));
        return;
    }
    // Without an id no reference is kept, so isForeign() lets the slug's answer through whatever
    // its id.
    state_ = std::make_shared<QVFeedNewsContentState>();
    if (object->slug) configureModuleWithSlug(*object->slug);
}

void QVFeedNewsContentPresenter::didTriggerViewReadyEvent() {
    auto screen = newsView();
    if (!screen) return;
    screen->setupInitialState();
    auto reference = state()->feedNewsContent;
    // With a title and the additional info "Daily", the top title is the "News" text and the
    // bottom one is "Daily". Without a title, only the bottom title is set, to the "News" text.
    if (reference && reference->title) {
        screen->setTopTitle(newsTitle());
        screen->setBottomTitle(reference->additionalInfo.value_or(""));
    } else {
        screen->setBottomTitle(newsTitle());
    }
    screen->showPreviewWithImageURL(state()->headerImageURL());
}

void QVFeedNewsContentPresenter::fetchCachedContent() {
    QVFeedContentBasePresenter::fetchCachedContent();
    requiredInteractor().fetchCachedObjectWithClassUniqueID(BaseObject::classNameOf<QVNews>(),
                                                            state()->uniqueID);
    auto reference = state()->feedNewsContent;
    auto screen = newsView();
    // The reference is already at hand, so the placeholder is filled without waiting for the
    // cache's answer.
    if (reference && screen) {
        screen->setPlaceholderTitle(reference->title.value_or(""));
        screen->setPlaceholderImageURL(state()->headerImageURL());
    }
}

void QVFeedNewsContentPresenter::fetchFreshContent() {
    QVFeedContentBasePresenter::fetchFreshContent();
    // The slug is tried first and stays in use on a retry, even after an answer has put an id in
    // the state.
    if (slug) {
        requiredInteractor().fetchDeeplinkedObjectWithSlug(*slug);
        return;
    }
    if (!state()->uniqueID) return;
    if (auto news = std::dynamic_pointer_cast<QVFeedNewsContentInteractorInput>(interactor))
        news->fetchNewsContentWithUniqueID(*state()->uniqueID);
}

bool QVFeedNewsContentPresenter::isForeign(const std::shared_ptr<QVBaseObject>& object) const {
    // Reads state_ directly because state() may create one and so is not const. Mixing a pointer
    // with nullptr makes a temporary, which the const reference keeps alive to the end of the
    // method.
    const auto& reference = state_ ? state_->feedNewsContent : nullptr;
    // With a reference of id "7", an object of id "9" is foreign. So is it when the reference has
    // no id, as nullopt differs from "9". Without a reference or an object nothing is foreign.
    return reference && object && object->uniqueID != reference->uniqueID;
}

void QVFeedNewsContentPresenter::didFetchCachedContent(
    const std::shared_ptr<QVBaseObject>& object) {
    // Comes before the base call, so another item's answer changes neither the page nor the state.
    if (isForeign(object)) return;
    QVFeedContentBasePresenter::didFetchCachedContent(object);
    auto screen = newsView();
    auto news = std::dynamic_pointer_cast<QVNews>(object);
    // Null or an object of another class leaves the state alone, and the reference's title is
    // shown instead.
    if (news) {
        updateWithNews(news);
        if (screen) screen->setPlaceholderTitle(news->title.value_or(""));
    } else if (screen) {
        auto reference = state()->feedNewsContent;
        screen->setPlaceholderTitle(reference ? reference->title.value_or("") : "");
    }
    // Asked again after the update, as the state may hold the news by now.
    if (screen) screen->setPlaceholderImageURL(state()->headerImageURL());
}

void QVFeedNewsContentPresenter::didFetchFreshContent(const std::shared_ptr<QVBaseObject>& object) {
    auto news = std::dynamic_pointer_cast<QVNews>(object);
    // The cast of null is null too, so a successful answer without news ends as a failure with a
    // retry.
    if (!news) {
        didFailToFetchFreshContentWithError(
            QVError("QVFeedNewsContentErrorDomain", -1, {{"reason", "not a news item"}}));
        return;
    }
    if (isForeign(news)) return;
    auto s = state();
    // A reference with a title is kept, and with it what the feed supplied. A missing or untitled
    // one is replaced before any rendering, because displayPreview() builds the rows from it.
    if (!s->feedNewsContent || !s->feedNewsContent->title || s->feedNewsContent->title->empty())
        s->feedNewsContent = QVFeedNewsSimple::createWithNews(*news);
    // Gives a page opened by slug its id, which the cache lookup uses.
    if (!s->uniqueID) s->uniqueID = news->uniqueID;
    QVFeedContentBasePresenter::didFetchFreshContent(news);
    updateWithNews(news);
}

// The news must not be null; both callers check it. The state's feed reference is not changed
// here, so cached news alone does not give the preview a reference.
void QVFeedNewsContentPresenter::updateWithNews(const std::shared_ptr<QVNews>& news) {
    auto s = state();
    s->newsContent = news;
    bookmarkObject = news;
    auto reference = QVFeedNewsSimple::createWithNews(*news);
    // The bookmark's description is the one from the feed reference, or nullopt when there is no
    // reference, whatever createWithNews() put there.
    reference->objectDescription =
        s->feedNewsContent ? s->feedNewsContent->objectDescription : std::nullopt;
    bookmarkFeedObject = reference;
    // Runs after both bookmark objects are set, so that they already belong to this news.
    handleBookmarkState();
    if (auto screen = newsView()) screen->showChatButton();
}

void QVFeedNewsContentPresenter::didFailToFetchFreshContentWithError(const QVError& error) {
    QVFeedContentBasePresenter::didFailToFetchFreshContentWithError(error);
    auto screen = newsView();
    if (!screen) return;
    screen->hideLoader();
    // The preview needs no answer from the server, so the reader still gets it along with the
    // error.
    displayPreview();
    showFreshContentErrorWithRetry(error);
}

// Loading the article is left to renderFreshContent(), so a cached copy followed by a fresh one
// does not load it twice.
void QVFeedNewsContentPresenter::renderCachedContent(const std::shared_ptr<QVBaseObject>& object) {
    QVFeedContentBasePresenter::renderCachedContent(object);
    displayPreview();
}

void QVFeedNewsContentPresenter::renderFreshContent(const std::shared_ptr<QVBaseObject>& object) {
    QVFeedContentBasePresenter::renderFreshContent(object);
    displayPreview();
    auto screen = newsView();
    auto news = std::dynamic_pointer_cast<QVNews>(object);
    if (!screen || !news) return;
    // Stays on until didFinishLoadWebView() or didFailLoadWebViewWithError() hides it.
    screen->showLoader();
    screen->reloadWebViewWithURL(news->url);
}

// Runs again on each render and on failure. The reference may be null: the section factory then
// receives null, and the bottom title falls back to the "News" text.
void QVFeedNewsContentPresenter::displayPreview() {
    auto screen = newsView();
    auto reference = state()->feedNewsContent;
    if (!screen) return;
    if (reference && reference->hasVideo()) screen->showPlayButton();
    if (sectionItemsFactory)
        screen->displaySectionItems(sectionItemsFactory->sectionItemsForNewsContent(reference));
    screen->setBottomTitle(reference ? reference->additionalInfo.value_or("") : newsTitle());
    screen->setPlaceholderImageURL(state()->headerImageURL());
}

void QVFeedNewsContentPresenter::didFinishLoadWebView() {
    if (auto screen = newsView()) screen->hideLoader();
}

void QVFeedNewsContentPresenter::didFailLoadWebViewWithError(const QVError& error) {
    auto screen = newsView();
    if (!screen) return;
    screen->hideLoader();
    // A weak pointer keeps the retry block from holding the presenter alive; a retry after the
    // page is gone does nothing.
    std::weak_ptr<QVFeedNewsContentPresenter> weak =
        std::static_pointer_cast<QVFeedNewsContentPresenter>(shared_from_this());
    screen->showConnectionErrorWithRetryBlock(error, [weak] {
        auto self = weak.lock();
        auto page = self ? self->newsView() : nullptr;
        if (!page) return;
        page->showLoader();
        // Read at the time of the retry, so newer news is used if it has come. Only the web page
        // is loaded again, and without news the URL is empty.
        auto news = self->state()->newsContent;
        page->reloadWebViewWithURL(news ? news->url : platform::OptionalURL());
    });
}

void QVFeedNewsContentPresenter::didTriggerShowMoreButton() {
    if (auto screen = newsView()) screen->showWebViewAnimated(true);
}

void QVFeedNewsContentPresenter::didTriggerPlayButton() {
    // Sends the same reference whose hasVideo() brought up the play button. The player opens
    // later, in didValidateYoutubeVideoForNewsContent(), if the link passes.
    auto news = std::dynamic_pointer_cast<QVFeedNewsContentInteractorInput>(interactor);
    if (news) news->validateVideoForNewsContent(state()->feedNewsContent);
}

void QVFeedNewsContentPresenter::didTriggerPreviewDidAppearEvent() {
    if (auto screen = newsView()) screen->showTopTitleAnimated(true);
}

void QVFeedNewsContentPresenter::didTriggerWebViewDidAppearEvent() {
    // The title change is animated only when there is a feed reference.
    if (auto screen = newsView())
        screen->showBottomTitleAnimated(state()->feedNewsContent != nullptr);
}

void QVFeedNewsContentPresenter::stopPageLoading() {
    if (auto screen = newsView()) screen->hideLoader();
}

void QVFeedNewsContentPresenter::retryButtonPressed() {
    // The loader goes on before the fetch: an answer given within the call would hide it first,
    // and it would then stay on.
    if (auto screen = newsView()) screen->showLoader();
    fetchFreshContent();
}

void QVFeedNewsContentPresenter::didFetchNewsContent(const std::shared_ptr<QVNews>& news) {
    // News loaded by id takes the same path as news found by slug, including the null and foreign
    // checks.
    didFetchFreshContent(news);
}

void QVFeedNewsContentPresenter::didFailToFetchNewsContentWithError(const std::shared_ptr<QVNews>&,
                                                                    const QVError& error) {
    // News that came with the error is not used; the preview stays on the feed reference.
    didFailToFetchFreshContentWithError(error);
}

void QVFeedNewsContentPresenter::didValidateYoutubeVideoForNewsContent(
    const std::shared_ptr<QVNewsContent>& content) {
    auto screen = newsView();
    const auto video = content ? content->getVideoURL() : platform::OptionalURL();
    if (screen && video) screen->showYoutubeVideoPlayerWithURL(*video);
}

void QVFeedNewsContentPresenter::didRequestExternalURL(const platform::URL& url) {
    auto screen = newsView();
    // While the article is open, a link loads in the same web view; from the preview it goes to
    // the router.
    if (screen && screen->isShowingWebView()) {
        screen->reloadWebViewWithURL(url);
        return;
    }
    requiredRouter().openExternalURL(url);
}
