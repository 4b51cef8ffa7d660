/*
 * Takes a content page through cached and then fresh content, and lets either be drawn only while
 * rendering is allowed. Content that arrives while it is not allowed sets a flag, and
 * setContentRenderingAllowed draws it later. The base fetch and render methods only move
 * moduleState_ on; they are virtual so that a page can add its own loading and drawing. Button
 * presses and links go to the interactor or router, and their results return here to update the
 * view. The presenter must be owned by a shared_ptr, since its error blocks take weak pointers to
 * it.
 */
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePresenter.h"

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorInput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentModuleOutput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPage.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPresenterOutput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentRouterInput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentTableLoading.h"
#include "Platform/Container/DemangledName.h"

#include <iostream>
#include <typeindex>

void QVFeedContentBasePresenter::setModuleOutput(
    const std::shared_ptr<platform::ModuleOutput>& output) {
    // An output of another type becomes null here, and chatButtonPressed then falls back to the
    // router.
    moduleOutput = std::dynamic_pointer_cast<QVFeedContentModuleOutput>(output);
}

void QVFeedContentBasePresenter::configureModuleWithSlug(const std::string& newSlug) {
    slug = newSlug;
}

void QVFeedContentBasePresenter::configureWithObject(const std::shared_ptr<QVBaseObject>&) {}

void QVFeedContentBasePresenter::configurePlaceholderWithObject(
    const std::shared_ptr<QVBaseObject>& object) {
    // Configured first, so that a page's override has its object before the cache fetch begins.
    configureWithObject(object);
    fetchCachedContent();
}

void QVFeedContentBasePresenter::fetchCachedContent() {
    moduleState_ = QVFeedContentModuleStateFetchingCachedContent;
}

void QVFeedContentBasePresenter::fetchFreshContent() {
    moduleState_ = QVFeedContentModuleStateFetchingFreshContent;
}

void QVFeedContentBasePresenter::didFetchCachedContent(
    const std::shared_ptr<QVBaseObject>& object) {
    // Relies on the order of the enum: once the state is at CachedContentRendered or any later
    // value, a cached object is ignored. This matters because the cache is read again on each
    // appearance of the view. A new state has to be placed in the enum with this comparison in
    // mind.
    if (moduleState_ >= QVFeedContentModuleStateCachedContentRendered) return;
    moduleState_ = QVFeedContentModuleStateCachedContentFetched;
    // With the gate open the base render moves the state straight on to CachedContentRendered;
    // with it closed the state stays at CachedContentFetched until the gate opens.
    if (contentRenderingAllowed_)
        renderCachedContent(object);
    else
        shouldRenderCachedContent = true;
}

void QVFeedContentBasePresenter::didFetchFreshContent(const std::shared_ptr<QVBaseObject>& object) {
    moduleState_ = QVFeedContentModuleStateFreshContentFetched;
    // Cached before the gate is looked at, so the object is stored even if it is not drawn now.
    requiredInteractor().cacheObject(object);
    if (contentRenderingAllowed_)
        renderFreshContent(object);
    else
        shouldRenderFreshContent = true;
}

// Records the failure only; nothing is shown unless a page's override does so, for instance
// through showFreshContentErrorWithRetry.
void QVFeedContentBasePresenter::didFailToFetchFreshContentWithError(const QVError&) {
    moduleState_ = QVFeedContentModuleStateFreshContentFailed;
}

void QVFeedContentBasePresenter::renderCachedContent(const std::shared_ptr<QVBaseObject>&) {
    moduleState_ = QVFeedContentModuleStateCachedContentRendered;
}

void QVFeedContentBasePresenter::renderFreshContent(const std::shared_ptr<QVBaseObject>&) {
    moduleState_ = QVFeedContentModuleStateFreshContentRendered;
}

void QVFeedContentBasePresenter::setContentRenderingAllowed(bool allowed) {
    contentRenderingAllowed_ = allowed;
    if (!allowed) return;
    // Fresh content wins and clears both flags, so older cached content is not drawn over it
    // afterwards. If cached and then fresh content arrive while the gate is closed, both flags are
    // true; opening it draws the fresh content once, and opening it again draws nothing. The flags
    // are cleared before rendering, so a nested call cannot draw twice.
    if (shouldRenderFreshContent) {
        shouldRenderFreshContent = false;
        shouldRenderCachedContent = false;
        // The deferred draw takes bookmarkObject, not the object given to didFetchFreshContent, so
        // a page must have stored its content there before the gate opens.
        renderFreshContent(bookmarkObject);
    } else if (shouldRenderCachedContent) {
        shouldRenderCachedContent = false;
        renderCachedContent(bookmarkObject);
    }
}

// Sets the icon through the same view calls that report a successful change, so it can also put
// the icon back after a failed one. Without bookmark info the icon is left as it is.
void QVFeedContentBasePresenter::handleBookmarkState() {
    if (!bookmarkObject || !bookmarkObject->bookmarkInfo) return;
    auto output = presenterOutput();
    if (!output) return;
    if (bookmarkObject->bookmarkInfo->isBookmarked)
        output->showBookmarkSuccess();
    else
        output->showBookmarkRemoveSuccess();
}

void QVFeedContentBasePresenter::didTriggerViewWillAppearEvent() {
    // A page opened by slug may have no object yet, and then there is no class or id to look up.
    // Otherwise the cache is read on each appearance, which picks up bookmark info stored since
    // the last one.
    if (!bookmarkObject) return;
    requiredInteractor().fetchCachedObjectWithClassUniqueID(bookmarkObject->className(),
                                                            bookmarkObject->uniqueID);
}

// Switches the icon at once instead of waiting for the service, and does not change isBookmarked
// itself. If isBookmarked is false, a press asks for an add and shows the bookmarked icon; should
// the add fail, handleBookmarkState sets the icon again from isBookmarked.
void QVFeedContentBasePresenter::bookmarkButtonPressed() {
    if (!bookmarkObject || !bookmarkObject->bookmarkInfo) return;
    // May be null when the view has gone; the bookmark request is sent all the same.
    auto output = presenterOutput();
    if (bookmarkObject->bookmarkInfo->isBookmarked) {
        requiredInteractor().removeFeedObjectFromBookmarksWithContentObject(bookmarkFeedObject,
                                                                            bookmarkObject);
        if (output) output->showBookmarkRemoveSuccess();
    } else {
        requiredInteractor().addFeedObjectToBookmarksWithContentObject(bookmarkFeedObject,
                                                                       bookmarkObject);
        if (output) output->showBookmarkSuccess();
    }
}

void QVFeedContentBasePresenter::chatButtonPressed() {
    // A module output takes over the chat action entirely; the router is used only when there is
    // none.
    if (moduleOutput) {
        moduleOutput->didSelectContentObject(bookmarkObject);
        return;
    }
    requiredRouter().showChatsWithContentObject(bookmarkObject);
}

void QVFeedContentBasePresenter::retryButtonPressed() {
    // Applied to a reference to a polymorphic object, typeid gives the run-time type, so the log
    // names the page class that has to override this method.
    const auto& self = *this;
    std::cerr << "OVERRIDE METHOD retryButtonPressed IN "
              << platform::demangledName(std::type_index(typeid(self))) << "\n";
}

void QVFeedContentBasePresenter::didRequestURL(const platform::URL& url) {
    requiredInteractor().handleURL(url);
}

void QVFeedContentBasePresenter::didFetchDeeplinkedObject(
    const std::shared_ptr<QVBaseObject>& object) {
    // An object found by slug counts as fresh content, so it is also cached and held back by the
    // rendering gate.
    didFetchFreshContent(object);
}

void QVFeedContentBasePresenter::didFailToFetchDeeplinkedObjectWithError(const QVError& error) {
    didFailToFetchFreshContentWithError(error);
}

void QVFeedContentBasePresenter::didAddFeedObjectToBookmarks() {
    // After a button press this repeats the icon already shown; after a retry from the error it is
    // what changes the icon, as the retry block does not touch it.
    if (auto output = presenterOutput()) output->showBookmarkSuccess();
}

void QVFeedContentBasePresenter::didRemoveFeedObjectFromBookmarks() {
    if (auto output = presenterOutput()) output->showBookmarkRemoveSuccess();
}

void QVFeedContentBasePresenter::didFailToAddFeedObjectToBookmarksWithError(const QVError& error) {
    // The icon is set back before the error appears, so the screen does not show a change that
    // failed.
    handleBookmarkState();
    showBookmarkError(error, true);
}

void QVFeedContentBasePresenter::didFailToRemoveFeedObjectFromBookmarksWithError(
    const QVError& error) {
    handleBookmarkState();
    showBookmarkError(error, false);
}

void QVFeedContentBasePresenter::showBookmarkError(const QVError& error, bool adding) {
    // Casts sideways from the page interface to the base screen interface. The result is null if
    // the view has gone or does not implement it, and the error is then not shown.
    auto screen = std::dynamic_pointer_cast<QVBaseViewInput>(view());
    if (!screen) return;
    // The screen receives the block, and a weak pointer keeps a waiting error from holding the
    // presenter alive.
    std::weak_ptr<QVFeedContentBasePresenter> weak = shared_from_this();
    screen->showConnectionErrorWithRetryBlock(error, [weak, adding] {
        auto self = weak.lock();
        if (!self) return;
        auto& bookmarks = self->requiredInteractor();
        // Repeats the direction that failed instead of toggling, and reads the two objects at the
        // time of the retry, so one replaced in the meantime by a cached copy is the one sent.
        if (adding)
            bookmarks.addFeedObjectToBookmarksWithContentObject(self->bookmarkFeedObject,
                                                                self->bookmarkObject);
        else
            bookmarks.removeFeedObjectFromBookmarksWithContentObject(self->bookmarkFeedObject,
                                                                     self->bookmarkObject);
    });
}

void QVFeedContentBasePresenter::showFreshContentErrorWithRetry(const QVError& error) {
    auto screen = std::dynamic_pointer_cast<QVBaseViewInput>(view());
    if (!screen) return;
    std::weak_ptr<QVFeedContentBasePresenter> weak = shared_from_this();
    // Both blocks look the presenter and its view up again when they run, since the page may close
    // while the error is up. Retry goes through retryButtonPressed, so a page using this must
    // override it: the base version only logs.
    screen->showConnectionErrorWithRetryBlockCancelBlock(
        error,
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            self->retryButtonPressed();
            if (auto page = self->view()) page->showContentPageLoader();
        },
        [weak] {
            auto self = weak.lock();
            auto page = self ? self->view() : nullptr;
            if (!page) return;
            // The page's own loading ends before the pager's loader is hidden; with no view left,
            // neither step runs.
            self->stopPageLoading();
            page->hideContentPageLoader();
        });
}

void QVFeedContentBasePresenter::stopPageLoading() {
    // A view that is not a table page fails the cast and nothing happens, so a page with another
    // kind of loader has to override this.
    if (auto table = std::dynamic_pointer_cast<QVFeedContentTableLoading>(view()))
        table->finishLoading();
}

void QVFeedContentBasePresenter::didFetchedCachedObject(
    const std::shared_ptr<QVBaseObject>& object) {
    // Both ids must be present as well as equal, because two empty optionals would compare equal
    // and let an unrelated object replace this one.
    if (bookmarkObject && object && bookmarkObject->uniqueID && object->uniqueID &&
        *bookmarkObject->uniqueID == *object->uniqueID) {
        // Replaced before didFetchCachedContent runs, so a draw deferred there uses the new copy
        // and its bookmark info.
        bookmarkObject = object;
        handleBookmarkState();
    }
    // Reached for null and for other objects too; the state check there decides whether the cached
    // object is still wanted, and a page's render method must allow for null.
    didFetchCachedContent(object);
}

// The interactor's route table calls this and the other slug methods below, and each forwards to
// the router call for its own kind of page. Adding a kind means extending the table, the output
// interface and the router together.
void QVFeedContentBasePresenter::didRequestSNHWithSlug(const std::string& s) {
    requiredRouter().showSNHContentWithSlug(s);
}

void QVFeedContentBasePresenter::didRequestJobWithSlug(const std::string& s) {
    requiredRouter().showJobContentWithSlug(s);
}

void QVFeedContentBasePresenter::didRequestNewsWithSlug(const std::string& s) {
    requiredRouter().showNewsContentWithSlug(s);
}

void QVFeedContentBasePresenter::didRequestProfileWithSlug(const std::string& s) {
    requiredRouter().showProfileContentWithSlug(s);
}

void QVFeedContentBasePresenter::didRequestEventWithSlug(const std::string& s) {
    requiredRouter().showEventContentWithSlug(s);
}

void QVFeedContentBasePresenter::didRequestFirmWithSlug(const std::string& s) {
    requiredRouter().showFirmContentWithSlug(s);
}

void QVFeedContentBasePresenter::didRequestSyndicateWithSlug(const std::string& s) {
    requiredRouter().showSyndicateContentWithSlug(s);
}

void QVFeedContentBasePresenter::didRequestRankingWithSlug(const std::string& s) {
    requiredRouter().showRankingContentWithSlug(s);
}

// The end of the path for a URL that the link service did not handle.
void QVFeedContentBasePresenter::didRequestExternalURL(const platform::URL& url) {
    requiredRouter().openExternalURL(url);
}

std::shared_ptr<QVFeedContentPresenterOutput> QVFeedContentBasePresenter::presenterOutput() const {
    // Also null for a page that does not implement the bookmark interface, so callers check the
    // result even while the view exists.
    return std::dynamic_pointer_cast<QVFeedContentPresenterOutput>(view());
}

QVFeedContentInteractorInput& QVFeedContentBasePresenter::requiredInteractor() const {
    // Interactor calls go through here, so the pointer is checked in one place and the field is
    // named if it was not set.
    return QVRequired(*this, interactor, "interactor");
}

QVFeedContentRouterInput& QVFeedContentBasePresenter::requiredRouter() const {
    return QVRequired(*this, router, "router");
}
