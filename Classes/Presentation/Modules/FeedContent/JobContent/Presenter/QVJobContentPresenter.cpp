/*
 * Drives the page around one held object, which is configured first and then replaced by cached
 * and fresh answers. Configuring with an id stores the object in state; configuring with only a
 * slug leaves state empty until an answer fills it. An answer whose id differs from the held one
 * is dropped; an accepted one updates the bookmark data and the title. Rows are shown when fresh
 * content is rendered, or from the held object after didReceiveError. Applying is a separate path
 * from button to alert to request, ending in a message or an error with retry.
 */
#include "Classes/Presentation/Modules/FeedContent/JobContent/Presenter/QVJobContentPresenter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSearchAndHire.h"
#include "Classes/BusinessLogic/Models/FeedContent/Job/QVJob.h"
#include "Classes/BusinessLogic/Models/FeedContent/SearchAndHire/QVSearchAndHire.h"
#include "Classes/BusinessLogic/Models/States/JobContent/QVJobContentState.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Interactor/QVJobContentInteractorInput.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Presenter/QVJobContentSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Router/QVJobContentRouterInput.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentViewInput.h"
#include "Classes/Presentation/Modules/WebViewContent/Presenter/QVWebViewContentPresenter.h"
#include "Platform/Foundation/LocalizedString.h"

#include <nlohmann/json.hpp>

namespace {

// The page reads job content: a bare reference (a kind and an id) is copied into the full class
// of its kind; an announcement of unknown kind counts as a search until it arrives.
std::shared_ptr<QVBaseObject> jobContentOf(const std::shared_ptr<QVBaseObject>& object) {
    // Null and objects that already are job content pass through uncopied, so the caller keeps
    // sharing the same instance.
    if (!object || std::dynamic_pointer_cast<QVJobContent>(object)) return object;
    // Only the exact type "JOB" makes a job; an object of any other type is copied into an
    // announcement below.
    if (object->type == "JOB") {
        auto job = std::make_shared<QVJob>();
        job->fillWithProperties(object->dictionaryRepresentation());
        return job;
    }
    auto announcement = std::make_shared<QVSearchAndHire>();
    announcement->fillWithProperties(object->dictionaryRepresentation());
    // The type is settled after the properties are filled in, because only then is it known
    // whether they carried one.
    if (announcement->snhType == QVSearchAndHireTypeUnknown)
        announcement->snhType = QVSearchAndHireTypeSearch;
    return announcement;
}

// The full class and the list class both count, so either one leads to the same QVJob request.
bool isJobObject(const std::shared_ptr<QVBaseObject>& object) {
    return std::dynamic_pointer_cast<QVJob>(object) || std::dynamic_pointer_cast<QVFeedJob>(object);
}

bool isSearchAndHireObject(const std::shared_ptr<QVBaseObject>& object) {
    return std::dynamic_pointer_cast<QVSearchAndHire>(object) ||
           std::dynamic_pointer_cast<QVFeedSearchAndHire>(object);
}

} // namespace

// Null when there is no view or it is of another kind, so callers check the result before use.
std::shared_ptr<QVJobContentViewInput> QVJobContentPresenter::jobView() const {
    return std::dynamic_pointer_cast<QVJobContentViewInput>(view());
}

std::shared_ptr<QVBaseObject> QVJobContentPresenter::heldObject() const {
    return state ? state->jobContent : nullptr;
}

// Null when nothing is held or the held object is not job content.
std::shared_ptr<QVJobContent> QVJobContentPresenter::jobContent() const {
    return std::dynamic_pointer_cast<QVJobContent>(heldObject());
}

void QVJobContentPresenter::configureModuleWithJobContent(
    const std::shared_ptr<QVBaseObject>& content) {
    // A new state replaces the old one whole, so nothing of an earlier object stays behind.
    state = std::make_shared<QVJobContentState>();
    state->jobContent = jobContentOf(content);
}

void QVJobContentPresenter::configureWithObject(const std::shared_ptr<QVBaseObject>& object) {
    if (!object) return;
    if (object->uniqueID) {
        // fetchFreshContent tries the slug first, so an old slug left here would win over the new
        // object's id.
        slug.reset();
        configureModuleWithJobContent(object);
        return;
    }
    // With no held object there is no id to compare, so the answer to the slug request is not
    // dropped as belonging to another object.
    state.reset();
    if (object->slug) configureModuleWithSlug(*object->slug);
}

void QVJobContentPresenter::updateWithJobContent(const std::shared_ptr<QVBaseObject>& content) {
    if (!state) state = std::make_shared<QVJobContentState>();
    state->jobContent = content;
    bookmarkObject = content;
    if (auto job = std::dynamic_pointer_cast<QVJob>(content))
        bookmarkFeedObject = QVFeedJob::createWithJob(*job);
    else if (auto announcement = std::dynamic_pointer_cast<QVSearchAndHire>(content))
        bookmarkFeedObject = QVFeedSearchAndHire::createWithSearchAndHire(*announcement);
    // Runs last because it takes no arguments: the bookmark objects have to be in place before it.
    handleBookmarkState();
}

void QVJobContentPresenter::updateTitle() {
    auto screen = jobView();
    if (!screen) return;
    auto content = jobContent();
    // Jobs, content of no kind and a page that holds nothing yet all fall to the default, so a
    // page opened by slug starts with the job title.
    switch (content ? content->getContentType() : QVJobContentType::None) {
    case QVJobContentType::Search:
        screen->showTitle(QVLocalizedString("SEARCH"));
        screen->showSearchAndHireHeaderPattern();
        break;
    case QVJobContentType::Hire:
        screen->showTitle(QVLocalizedString("HIRE"));
        screen->showSearchAndHireHeaderPattern();
        break;
    case QVJobContentType::Termination:
        screen->showTitle(QVLocalizedString("TERMINATION"));
        screen->showSearchAndHireHeaderPattern();
        break;
    default:
        screen->showTitle(QVLocalizedString("JOB"));
        screen->showJobHeaderPattern();
    }
}

void QVJobContentPresenter::fetchCachedContent() {
    QVFeedContentBasePresenter::fetchCachedContent();
    auto held = heldObject();
    // The cache is asked for the full class even when a list object is held, so the answer can
    // bring more than the list had.
    if (isJobObject(held))
        requiredInteractor().fetchCachedObjectWithClassUniqueID(BaseObject::classNameOf<QVJob>(),
                                                                held->uniqueID);
    else if (isSearchAndHireObject(held))
        requiredInteractor().fetchCachedObjectWithClassUniqueID(
            BaseObject::classNameOf<QVSearchAndHire>(), held->uniqueID);
    auto content = jobContent();
    // A page opened by slug stops here, as it has no title to show yet.
    if (!content) return;
    if (auto screen = jobView()) screen->setPlaceholderTitle(content->getTitle().value_or(""));
    updateTitle();
}

void QVJobContentPresenter::didFetchCachedContent(const std::shared_ptr<QVBaseObject>& object) {
    auto held = heldObject();
    // With id 5 held, an answer with id 7 or an empty one is dropped and the title stays. With
    // nothing held, even an empty answer goes on and clears the placeholder title below.
    if (held && (!object || object->uniqueID != held->uniqueID)) return;
    QVFeedContentBasePresenter::didFetchCachedContent(object);
    auto screen = jobView();
    auto content = std::dynamic_pointer_cast<QVJobContent>(object);
    if (!content) {
        if (screen) screen->setPlaceholderTitle("");
        return;
    }
    // The cached object becomes the held one before updateTitle, which reads its kind from the
    // state.
    updateWithJobContent(object);
    if (screen) screen->setPlaceholderTitle(content->getTitle().value_or(""));
    updateTitle();
}

void QVJobContentPresenter::fetchFreshContent() {
    QVFeedContentBasePresenter::fetchFreshContent();
    // The slug goes before the held object, so a page opened by slug keeps asking by slug even
    // after an answer has filled the state.
    if (slug) {
        requiredInteractor().fetchDeeplinkedObjectWithSlug(*slug);
        return;
    }
    auto held = heldObject();
    auto jobs = std::dynamic_pointer_cast<QVJobContentInteractorInput>(interactor);
    // The id is optional and is dereferenced below, so an object without one sends no request.
    if (!held || !held->uniqueID || !jobs) return;
    if (isJobObject(held))
        jobs->fetchJobWithID(*held->uniqueID);
    else if (isSearchAndHireObject(held))
        jobs->fetchSearchAndHireWithID(*held->uniqueID);
}

void QVJobContentPresenter::didFetchFreshContent(const std::shared_ptr<QVBaseObject>& object) {
    // The cast gives null for a null object too, so an empty answer ends in the same failure as
    // one of the wrong class.
    if (!std::dynamic_pointer_cast<QVJobContent>(object)) {
        didFailToFetchFreshContentWithError(
            QVError("QVJobContentErrorDomain", -1, {{"reason", "not a job or announcement"}}));
        return;
    }
    auto held = heldObject();
    // A late answer for another object must not replace the held one. With nothing held, job
    // content of any id is accepted and becomes the held object.
    if (held && object->uniqueID != held->uniqueID) return;
    QVFeedContentBasePresenter::didFetchFreshContent(object);
    // Updating the state comes before updateTitle, which would otherwise choose the title by the
    // previous object's kind.
    updateWithJobContent(object);
    updateTitle();
}

void QVJobContentPresenter::displaySectionsFor(const std::shared_ptr<QVJobContent>& content) {
    auto screen = jobView();
    if (screen && sectionItemsFactory)
        screen->displaySectionItems(sectionItemsFactory->sectionItemsForJobContent(content));
}

void QVJobContentPresenter::renderFreshContent(const std::shared_ptr<QVBaseObject>& object) {
    QVFeedContentBasePresenter::renderFreshContent(object);
    updateTitle();
    // The rows come from the object passed in, while updateTitle reads the held one. If the object
    // is not job content, the factory receives null.
    displaySectionsFor(std::dynamic_pointer_cast<QVJobContent>(object));
    if (auto screen = jobView()) screen->finishLoading();
}

void QVJobContentPresenter::didFailToFetchFreshContentWithError(const QVError& error) {
    QVFeedContentBasePresenter::didFailToFetchFreshContentWithError(error);
    auto screen = jobView();
    if (!screen) return;
    // The button's spinner is stopped as well as the page's loading, so neither keeps running
    // behind the error.
    screen->hideButtonLoader();
    screen->finishLoading();
    showFreshContentErrorWithRetry(error);
}

void QVJobContentPresenter::didReceiveError(const QVError& error) {
    didFailToFetchFreshContentWithError(error);
    updateTitle();
    // Falls back on the held object, so a page opened from a list still shows what the list knew.
    // With nothing held, the factory is given null.
    displaySectionsFor(jobContent());
    if (auto screen = jobView()) screen->finishLoading();
}

void QVJobContentPresenter::didTriggerViewReadyEvent() {
    if (auto screen = jobView()) screen->setupInitialState();
    updateTitle();
}

void QVJobContentPresenter::retryButtonPressed() {
    // Loading starts before the request, so if an answer came during the call, its finishLoading
    // would still be the last word.
    if (auto screen = jobView()) screen->startLoading();
    fetchFreshContent();
}

void QVJobContentPresenter::didSelectFirm() {
    auto content = jobContent();
    auto firm = content ? content->getFirm() : nullptr;
    auto routes = std::dynamic_pointer_cast<QVJobContentRouterInput>(router);
    // Without a firm there is nothing to open: the pager would wait on no object for good.
    if (firm && routes) routes->showFirm(firm);
}

void QVJobContentPresenter::didSelectSourceButton() {
    auto content = jobContent();
    const auto source = content ? content->getSourceURL() : platform::OptionalURL();
    auto routes = std::dynamic_pointer_cast<QVJobContentRouterInput>(router);
    // The address is server data: only a web address opens, in the in-app web page.
    if (!source || !QVWebViewContentPresenter::isWebAddress(*source) || !routes) return;
    routes->showWebViewWithURL(*source);
}

void QVJobContentPresenter::didSelectApplyJobButton() {
    if (auto screen = jobView()) screen->showApplyJobAlert();
}

void QVJobContentPresenter::didSelectAlertApplyJobButton() {
    applyHeldJob();
}

// Shared by the confirmed alert and the retry block, so a retry does not ask for confirmation
// again.
void QVJobContentPresenter::applyHeldJob() {
    auto held = heldObject();
    auto jobs = std::dynamic_pointer_cast<QVJobContentInteractorInput>(interactor);
    if (!held || !held->uniqueID || !jobs) return;
    // The spinner starts only after the checks, since without a request no answer would come to
    // stop it.
    if (auto screen = jobView()) screen->showButtonLoader();
    jobs->applyJobWithID(*held->uniqueID);
}

void QVJobContentPresenter::didApplyJob() {
    auto screen = jobView();
    if (!screen) return;
    screen->hideButtonLoader();
    screen->showInfoAlertWithTitleMessage(
        "", QVLocalizedString("Job applied successfully! Check your email."));
}

void QVJobContentPresenter::didFailToApplyJobWithError(const QVError& error) {
    auto screen = jobView();
    if (!screen) return;
    // A cancelled request shows no bar and runs neither block: the spinner must not wait on it.
    screen->hideButtonLoader();
    // The blocks hold the presenter weakly, so an error bar that outlives the page does not keep
    // it alive. shared_from_this requires that a shared_ptr owns the presenter.
    std::weak_ptr<QVJobContentPresenter> weak =
        std::static_pointer_cast<QVJobContentPresenter>(shared_from_this());
    screen->showConnectionErrorWithRetryBlockCancelBlock(
        error,
        [weak] {
            if (auto self = weak.lock()) self->applyHeldJob();
        },
        [weak] {
            // The presenter may be gone when the block runs; page is then null and nothing is
            // done.
            auto self = weak.lock();
            if (auto page = self ? self->jobView() : nullptr) page->hideButtonLoader();
        });
}

// Both kinds of answer join the common path, so the class and id checks there apply to them too.
void QVJobContentPresenter::didFetchJob(const std::shared_ptr<QVJob>& job) {
    didFetchFreshContent(job);
}

void QVJobContentPresenter::didFetchSearchAndHire(
    const std::shared_ptr<QVSearchAndHire>& searchAndHire) {
    didFetchFreshContent(searchAndHire);
}
