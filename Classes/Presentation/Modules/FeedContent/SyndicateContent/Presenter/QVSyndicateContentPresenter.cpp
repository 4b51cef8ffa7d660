/*
 * Drives the syndicate page from its configuration to its sections and the access request. A host
 * opens it by a list reference or by a slug, and setting one clears the other. Cached and fresh
 * answers are checked against the reference and end in updateWithSyndicate, which keeps the
 * syndicate that the access request and the taps on people work with later. Documents, people and
 * information come from child modules created on first use. Failures split in two: a refusal
 * explained by the server is shown as an alert, other errors offer a retry.
 */
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Presenter/QVSyndicateContentPresenter.h"

#include "Classes/BusinessLogic/Models/Base/QVInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicate.h"
#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicateDocument.h"
#include "Classes/BusinessLogic/Requests/Validators/QVResponseValidating.h"
#include "Classes/BusinessLogic/Services/ContentStorageCoordinator/QVContentStorageCoordinatorService.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Modules/Documents/Assembly/QVDocumentsAssembly.h"
#include "Classes/Presentation/Modules/Documents/Presenter/QVDocumentsModuleInput.h"
#include "Classes/Presentation/Modules/Documents/Presenter/QVDocumentsPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Interactor/QVSyndicateContentInteractorInput.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Presenter/QVSyndicateContentSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Router/QVSyndicateContentRouterInput.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentViewInput.h"
#include "Classes/Presentation/Modules/Info/Assembly/QVInfoAssembly.h"
#include "Classes/Presentation/Modules/Info/Presenter/QVInfoModuleInput.h"
#include "Classes/Presentation/Modules/Info/Presenter/QVInfoPresenter.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleAssembly.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeopleModuleInput.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeoplePresenter.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"

#include <algorithm>

platform::Color QVSyndicateContentPresenter::statusColor(const std::optional<std::string>& status) {
    // Compares the beginning only and ignores case: "LIVE now" is green, while "Closed", "Not
    // live" and a missing status get the closed colour.
    return platform::lowercaseString(status.value_or("")).starts_with("live")
               ? ApplicationColors::qv_appleGreenColor()
               : ApplicationColors::qv_closedSyndicateColor();
}

bool QVSyndicateContentPresenter::isServerRefusal(const QVError& error) {
    // The text is required because callers show it as the whole alert. A status error without text
    // therefore counts as an ordinary failure that can be retried.
    return error.is(QVResponseValidatorErrorDomain, kQVResponseValidatorStatusError) &&
           !error.localizedDescription().empty();
}

std::shared_ptr<QVSyndicateContentViewInput> QVSyndicateContentPresenter::syndicateView() const {
    // Null when there is no view or it is of another type, so callers test the result before use.
    return std::dynamic_pointer_cast<QVSyndicateContentViewInput>(view());
}

std::shared_ptr<platform::ModuleOutput> QVSyndicateContentPresenter::asModuleOutput() {
    return std::dynamic_pointer_cast<platform::ModuleOutput>(shared_from_this());
}

const std::shared_ptr<QVDocumentsModuleInput>& QVSyndicateContentPresenter::documentsModuleInput() {
    // Built on the first call and reused after that. Without an assembly the result stays null,
    // and the caller leaves the section out.
    if (!documentsModuleInput_ && documentsAssembly) {
        documentsModuleInput_ = documentsAssembly->presenterDocumentsModule();
        documentsModuleInput_->configureModule();
        // Makes this presenter the receiver of document taps, which arrive in
        // moduleDocumentsDidSelectCellWithObject.
        documentsModuleInput_->setModuleOutput(asModuleOutput());
    }
    return documentsModuleInput_;
}

const std::shared_ptr<QVPeopleModuleInput>& QVSyndicateContentPresenter::leadsModuleInput() {
    // Leads and followers use the same kind of module but separate instances. The tap handler
    // tells the groups apart by comparing the module pointer, so the two must not be merged.
    if (!leadsModuleInput_ && leadsAssembly) {
        leadsModuleInput_ = leadsAssembly->presenterPeopleModule();
        leadsModuleInput_->configureModuleWithType(kLeadsPeopleType);
        leadsModuleInput_->setModuleOutput(asModuleOutput());
    }
    return leadsModuleInput_;
}

const std::shared_ptr<QVPeopleModuleInput>& QVSyndicateContentPresenter::followersModuleInput() {
    if (!followersModuleInput_ && followersAssembly) {
        followersModuleInput_ = followersAssembly->presenterPeopleModule();
        // The type is the only difference from the leads module's setup, and it has to be set
        // before sections are asked for.
        followersModuleInput_->configureModuleWithType(kFollowersPeopleType);
        followersModuleInput_->setModuleOutput(asModuleOutput());
    }
    return followersModuleInput_;
}

const std::shared_ptr<QVInfoModuleInput>& QVSyndicateContentPresenter::infoModuleInput() {
    // Gets no module output, unlike the other three: this presenter handles no events from the
    // information section.
    if (!infoModuleInput_ && infoAssembly) {
        infoModuleInput_ = infoAssembly->presenterInfoModule();
        infoModuleInput_->configureModule();
    }
    return infoModuleInput_;
}

void QVSyndicateContentPresenter::configureModuleWithFeedSyndicate(
    const std::shared_ptr<QVFeedObject>& reference) {
    // A page the pager reuses must not look up the previous syndicate's slug.
    slug.reset();
    feedSyndicate = reference;
}

void QVSyndicateContentPresenter::configureModuleWithSlug(const std::string& newSlug) {
    // Nor keep the previous syndicate's reference.
    feedSyndicate.reset();
    QVFeedContentBasePresenter::configureModuleWithSlug(newSlug);
}

void QVSyndicateContentPresenter::configureWithObject(const std::shared_ptr<QVBaseObject>& object) {
    // An id is preferred to a slug, so an object with both is opened by reference.
    if (object && object->uniqueID) {
        configureModuleWithFeedSyndicate(object->compactObject());
    } else if (object && object->slug) {
        configureModuleWithSlug(*object->slug);
    } else {
        // With neither an id nor a slug both keys are cleared, and fetchFreshContent then sends no
        // request of its own instead of repeating the previous page's.
        feedSyndicate.reset();
        slug.reset();
    }
}

void QVSyndicateContentPresenter::didTriggerViewReadyEvent() {
    if (auto screen = syndicateView()) screen->setupInitialState();
}

void QVSyndicateContentPresenter::fetchCachedContent() {
    QVFeedContentBasePresenter::fetchCachedContent();
    auto screen = syndicateView();
    // Without an id the cache would answer with what it keeps under the bare class key.
    if (!feedSyndicate || !feedSyndicate->uniqueID) {
        if (screen) {
            screen->setPlaceholderTitle("");
            screen->setPlaceholderStatus("");
        }
        return;
    }
    // The class name and the id together form the cache key, so objects of other classes with the
    // same id do not collide.
    requiredInteractor().fetchCachedObjectWithClassUniqueID(BaseObject::classNameOf<QVSyndicate>(),
                                                            feedSyndicate->uniqueID);
    if (!screen) return;
    // Until an answer comes, the page shows what the list already knew. The reference carries its
    // status line in additionalInfo, whereas a full syndicate has it in status.
    screen->setPlaceholderTitle(feedSyndicate->title.value_or(""));
    screen->setPlaceholderStatus(feedSyndicate->additionalInfo.value_or(""));
}

void QVSyndicateContentPresenter::fetchFreshContent() {
    QVFeedContentBasePresenter::fetchFreshContent();
    // A slug is set only when the page was opened by one, because configuring by reference resets
    // it. It is looked up as a deep link, since no id is known yet.
    if (slug) {
        requiredInteractor().fetchDeeplinkedObjectWithSlug(*slug);
        return;
    }
    if (!feedSyndicate || !feedSyndicate->uniqueID) return;
    // The interactor is held by its base interface, and the fetch by id exists only in the
    // syndicate's own, hence the cast.
    if (auto syndicates = std::dynamic_pointer_cast<QVSyndicateContentInteractorInput>(interactor))
        syndicates->fetchSyndicateWithUniqueID(*feedSyndicate->uniqueID);
}

bool QVSyndicateContentPresenter::isForeign(const std::shared_ptr<QVBaseObject>& object) const {
    // Guards a reused page against late answers: with a reference to id "a", an answer for "b" or
    // a null one is foreign. Opened by slug there is no reference to compare with, so nothing is
    // foreign.
    return feedSyndicate && (!object || object->uniqueID != feedSyndicate->uniqueID);
}

void QVSyndicateContentPresenter::didFetchCachedContent(
    const std::shared_ptr<QVBaseObject>& object) {
    // Comes before the base call so that another syndicate's copy never reaches the base. With a
    // reference, a null object stops here too, and the placeholders taken from the reference stay
    // on screen.
    if (isForeign(object)) return;
    QVFeedContentBasePresenter::didFetchCachedContent(object);
    auto screen = syndicateView();
    auto cached = std::dynamic_pointer_cast<QVSyndicate>(object);
    if (cached) updateWithSyndicate(cached);
    if (!screen) return;
    // A null object gets this far only when the page has no reference, and it then blanks both
    // placeholders.
    screen->setPlaceholderTitle(cached ? cached->title.value_or("") : "");
    screen->setPlaceholderStatus(cached ? cached->status.value_or("") : "");
}

void QVSyndicateContentPresenter::didFetchFreshContent(
    const std::shared_ptr<QVBaseObject>& object) {
    auto fresh = std::dynamic_pointer_cast<QVSyndicate>(object);
    // Null and objects of another class become a failure. The error's domain is not the
    // validator's, so it takes the retry path and not the alert.
    if (!fresh) {
        didFailToFetchFreshContentWithError(
            QVError("QVSyndicateContentErrorDomain", -1, {{"reason", "not a syndicate"}}));
        return;
    }
    // Dropped without an error: the page is still waiting for its own syndicate, and the loader is
    // left running.
    if (isForeign(fresh)) return;
    QVFeedContentBasePresenter::didFetchFreshContent(fresh);
    updateWithSyndicate(fresh);
}

void QVSyndicateContentPresenter::didFetchSyndicate(const std::shared_ptr<QVSyndicate>& fresh) {
    // Joins the common fresh path, so the type and id checks there cover this answer as well.
    didFetchFreshContent(fresh);
}

void QVSyndicateContentPresenter::didFailToFetchSyndicateWithError(const QVError& error) {
    didFailToFetchFreshContentWithError(error);
}

void QVSyndicateContentPresenter::didFailToFetchFreshContentWithError(const QVError& error) {
    QVFeedContentBasePresenter::didFailToFetchFreshContentWithError(error);
    auto screen = syndicateView();
    if (!screen) return;
    // Loading ends for both kinds of failure, before the choice between alert and retry.
    screen->finishLoading();
    // A refusal would come back the same, so the page loader is removed and the server's text is
    // shown with no retry.
    if (isServerRefusal(error)) {
        screen->hideContentPageLoader();
        screen->showInfoAlertWithTitleMessage("", error.localizedDescription());
        return;
    }
    showFreshContentErrorWithRetry(error);
}

void QVSyndicateContentPresenter::retryButtonPressed() {
    // The loader starts before the request, so that an answer arriving at once can still stop it.
    if (auto screen = syndicateView()) screen->startLoading();
    fetchFreshContent();
}

void QVSyndicateContentPresenter::updateWithSyndicate(
    const std::shared_ptr<QVSyndicate>& newSyndicate) {
    // From here on the access request and taps on people refer to this object. The callers have
    // already ruled out null.
    syndicate = newSyndicate;
    bookmarkObject = newSyndicate;
    // The reference is shared with whoever configured the page, so the new bookmark state becomes
    // visible there too.
    if (feedSyndicate) feedSyndicate->bookmarkInfo = newSyndicate->bookmarkInfo;
    // The list's own reference is preferred for bookmarking; a page opened by slug has none and
    // uses a compact form of the syndicate.
    bookmarkFeedObject = feedSyndicate ? feedSyndicate : newSyndicate->compactObject();
    // Takes no arguments, so the bookmark fields above have to be set first.
    handleBookmarkState();
}

void QVSyndicateContentPresenter::renderFreshContent(const std::shared_ptr<QVBaseObject>& object) {
    QVFeedContentBasePresenter::renderFreshContent(object);
    auto shown = std::dynamic_pointer_cast<QVSyndicate>(object);
    auto screen = syndicateView();
    if (!shown || !screen) return;
    screen->setSyndicateTitle(shown->title.value_or(""));
    screen->setSyndicateStatus(shown->status.value_or(""));
    screen->setSyndicateImageURL(shown->imageURL);
    screen->setSyndicateStatusColor(statusColor(shown->status));
    QVSyndicateContentViewInput::SectionItems sections;
    // This section exists for every access status, though its rows differ; the sections below are
    // added for granted access only.
    if (sectionItemsFactory) sections = sectionItemsFactory->sectionItemsForObjects({shown});
    if (shown->accessStatus == QVSyndicateAccessStatusGranted) {
        if (const auto& info = infoModuleInput())
            sections.push_back(info->sectionItemWithCellItemsFromObjects(shown->additionalInfo()));
        // An empty list adds no section. The module is tested last, so it is not created for a
        // syndicate without documents.
        if (shown->documents && !shown->documents->empty() && documentsModuleInput()) {
            // A vector of derived pointers does not convert to a vector of base pointers, so the
            // elements are copied into one of the type the module takes. The profiles below are
            // handled the same way.
            std::vector<std::shared_ptr<QVDocument>> documents(shown->documents->begin(),
                                                               shown->documents->end());
            sections.push_back(
                documentsModuleInput()->sectionItemWithCellItemsFromObjects(documents));
        }
        // The order here is the order on the page, leads before followers. The lists are held by
        // pointer to avoid copying them; they belong to shown, which outlives the loop.
        const std::pair<const std::optional<std::vector<std::shared_ptr<QVFeedPeople>>>*,
                        std::shared_ptr<QVPeopleModuleInput>>
            groups[] = {{&shown->leads, leadsModuleInput()},
                        {&shown->followers, followersModuleInput()}};
        for (const auto& [people, module] : groups) {
            // Skips a group whose list is missing or empty, or whose module has no assembly to
            // build it.
            if (!*people || (*people)->empty() || !module) continue;
            std::vector<std::shared_ptr<QVPeopleModuleProfile>> profiles((*people)->begin(),
                                                                         (*people)->end());
            sections.push_back(module->sectionItemWithCellItemsFromObjects(profiles, 0));
        }
    }
    screen->displaySectionItems(sections);
    screen->finishLoading();
}

void QVSyndicateContentPresenter::didSelectRequestButton() {
    // Also reached from the retry block and after the questionnaire, so the id is checked here and
    // not by the callers. Before the first syndicate arrives there is nothing to request.
    if (!syndicate || !syndicate->uniqueID) return;
    if (auto screen = syndicateView()) screen->showRequestButtonLoader();
    if (auto syndicates = std::dynamic_pointer_cast<QVSyndicateContentInteractorInput>(interactor))
        syndicates->requestAccessToSyndicateWithUniqueID(*syndicate->uniqueID);
}

void QVSyndicateContentPresenter::didRequestAccess() {
    // The answer carries no syndicate, so the status is changed locally. Rendering this object
    // again then gives the pending row.
    if (syndicate) syndicate->accessStatus = QVSyndicateAccessStatusPending;
    auto screen = syndicateView();
    if (!screen) return;
    screen->hideRequestButtonLoader();
    // The same text the cell items factory gives a pending row, set directly without rebuilding
    // the sections.
    screen->setRequestButtonTitle(platform::uppercaseString(QVLocalizedString("Pending")));
}

void QVSyndicateContentPresenter::didFailToRequestAccessWithError(const QVError& error) {
    auto screen = syndicateView();
    // The loader goes first, because each of the outcomes below ends this attempt.
    if (screen) screen->hideRequestButtonLoader();
    const auto code = error.userInfo.find(QVResponseValidatorErrorCode);
    // Tested before the refusal check: such an error can also carry a server text and would
    // otherwise end in an alert instead of the questionnaire. It does not need the view either.
    if (code != error.userInfo.end() && code->second == kNonAccreditedCode) {
        requiredRouter().showSyndicateQuestionnaireWithOutput(asModuleOutput());
        return;
    }
    if (!screen) return;
    if (isServerRefusal(error)) {
        screen->showInfoAlertWithTitleMessage("", error.localizedDescription());
        return;
    }
    // The view may keep the block for as long as the error is shown. A weak pointer stops it from
    // keeping the presenter alive, and a retry after the page is gone does nothing.
    std::weak_ptr<QVSyndicateContentPresenter> weak =
        std::static_pointer_cast<QVSyndicateContentPresenter>(shared_from_this());
    screen->showConnectionErrorWithRetryBlock(error, [weak] {
        if (auto self = weak.lock()) self->didSelectRequestButton();
    });
}

void QVSyndicateContentPresenter::moduleSyndicateQuestionnaireDidFinishWithSuccess() {
    // Repeats the request that the missing accreditation had stopped. If the server gives the same
    // code again, the questionnaire opens again.
    didSelectRequestButton();
}

void QVSyndicateContentPresenter::moduleDocumentsDidSelectCellWithObject(
    const std::shared_ptr<QVDocumentsModuleInput>&, const std::shared_ptr<QVDocument>& document) {
    // A null document and one without a usable address both end up as an empty optional, and the
    // tap is ignored.
    const auto url = document ? document->getURL().optional() : std::nullopt;
    if (!url) return;
    if (auto syndicateRouter = std::dynamic_pointer_cast<QVSyndicateContentRouterInput>(router))
        syndicateRouter->showWebViewWithURL(*url);
}

void QVSyndicateContentPresenter::modulePeopleDidSelectCollectionViewCellWithObject(
    const std::shared_ptr<QVPeopleModuleInput>& module,
    const std::shared_ptr<QVPeopleModuleProfile>& person) {
    if (!syndicate || !person) return;
    // Compares with the stored field and not the accessor, so a tap never creates a module. A
    // module other than the leads one is taken for followers.
    const auto& people = module == leadsModuleInput_ ? syndicate->leads : syndicate->followers;
    if (!people) return;
    auto tapped = std::dynamic_pointer_cast<QVBaseObject>(person);
    auto found = std::find_if(people->begin(), people->end(), [&](const auto& entry) {
        // Matches the same object or another copy with the same id.
        return entry == tapped || (entry && tapped && entry->uniqueID == tapped->uniqueID);
    });
    if (found == people->end()) return;
    // The whole group is stored before the page opens, because the router gets a position in that
    // list: tapping the third of five people passes index 2. Storing a filtered or reordered list
    // would open the wrong person.
    requiredInteractor().updateStorage({people->begin(), people->end()});
    requiredRouter().showContentWithObjectAtIndexWithType(*found, found - people->begin(),
                                                          QVContentStorageTypeGenericList);
}
