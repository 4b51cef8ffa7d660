/*
 * Runs the ranking page from a list reference or a slug to the displayed sections. Configuring
 * with one of the two clears the other; the cached fetch needs the reference's id, while the fresh
 * fetch tries the slug first. Accepted answers go through updateWithRanking, which keeps the
 * ranking for the bookmark and for later selections in the members' list. Rendering puts the
 * header section before the list module's section, and failures of the fresh fetch end in an error
 * with a retry.
 */
#include "Classes/Presentation/Modules/FeedContent/Ranking/Presenter/QVRankingPresenter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRanking.h"
#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRankingItem.h"
#include "Classes/BusinessLogic/Services/ContentStorageCoordinator/QVContentStorageCoordinatorService.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Interactor/QVRankingInteractorInput.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Presenter/QVRankingSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Router/QVRankingRouterInput.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/QVRankingViewInput.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/Presenter/QVRankingListModuleInput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"

#include <algorithm>

// Null when there is no view or it is of another type, so callers check the result.
std::shared_ptr<QVRankingViewInput> QVRankingPresenter::rankingView() const {
    return std::dynamic_pointer_cast<QVRankingViewInput>(view());
}

void QVRankingPresenter::configureModuleWithFeedRankings(
    const std::shared_ptr<QVFeedObject>& reference) {
    // A page the pager reuses must not look up the previous ranking's slug.
    slug.reset();
    feedRanking = reference;
}

void QVRankingPresenter::configureModuleWithSlug(const std::string& newSlug) {
    // Nor keep the previous ranking's reference.
    feedRanking.reset();
    QVFeedContentBasePresenter::configureModuleWithSlug(newSlug);
}

// An id wins over a slug when the object has both. Null, or an object with neither, clears both
// fields so that no fetch can use an earlier ranking.
void QVRankingPresenter::configureWithObject(const std::shared_ptr<QVBaseObject>& object) {
    if (object && object->uniqueID) {
        configureModuleWithFeedRankings(object->compactObject());
    } else if (object && object->slug) {
        configureModuleWithSlug(*object->slug);
    } else {
        feedRanking.reset();
        slug.reset();
    }
}

void QVRankingPresenter::didTriggerViewReadyEvent() {
    if (auto screen = rankingView()) screen->setupInitialState();
}

void QVRankingPresenter::fetchCachedContent() {
    QVFeedContentBasePresenter::fetchCachedContent();
    auto screen = rankingView();
    // Without an id the cache would answer with what it keeps under the bare class key.
    if (!feedRanking || !feedRanking->uniqueID) {
        // Clears a title that an earlier ranking may have left.
        if (screen) screen->setPlaceholderTitle("");
        return;
    }
    requiredInteractor().fetchCachedObjectWithClassUniqueID(BaseObject::classNameOf<QVRanking>(),
                                                            feedRanking->uniqueID);
    if (screen) screen->setPlaceholderTitle(feedRanking->title.value_or(""));
}

void QVRankingPresenter::fetchFreshContent() {
    QVFeedContentBasePresenter::fetchFreshContent();
    // A slug goes to the shared deeplink fetch. Only without one is the ranking service asked, and
    // that needs the reference's id.
    if (slug) {
        requiredInteractor().fetchDeeplinkedObjectWithSlug(*slug);
        return;
    }
    if (!feedRanking || !feedRanking->uniqueID) return;
    if (auto rankings = std::dynamic_pointer_cast<QVRankingInteractorInput>(interactor))
        rankings->fetchRankingWithUniqueID(*feedRanking->uniqueID);
}

// Without a reference, as on a page configured by slug, no answer is foreign. With one, null is
// foreign, and so is a differing id: a reference to "7" turns away an answer for "8".
bool QVRankingPresenter::isForeign(const std::shared_ptr<QVBaseObject>& object) const {
    return feedRanking && (!object || object->uniqueID != feedRanking->uniqueID);
}

void QVRankingPresenter::didFetchCachedContent(const std::shared_ptr<QVBaseObject>& object) {
    // With a reference set, an empty cache answer (null) also stops here, so the reference's title
    // stays on the placeholder.
    if (isForeign(object)) return;
    QVFeedContentBasePresenter::didFetchCachedContent(object);
    auto screen = rankingView();
    if (auto cached = std::dynamic_pointer_cast<QVRanking>(object)) {
        updateWithRanking(cached);
        if (screen) screen->setPlaceholderTitle(cached->name.value_or(""));
    } else if (screen) {
        screen->setPlaceholderTitle("");
    }
}

void QVRankingPresenter::didFetchFreshContent(const std::shared_ptr<QVBaseObject>& object) {
    auto fresh = std::dynamic_pointer_cast<QVRanking>(object);
    // This check comes before isForeign, so null is reported as a failure and ends the loading
    // even when a reference is set, where isForeign would drop it silently.
    if (!fresh) {
        didFailToFetchFreshContentWithError(
            QVError("QVRankingErrorDomain", -1, {{"reason", "not a ranking"}}));
        return;
    }
    // A late answer for a previously shown ranking must not replace the current one.
    if (isForeign(fresh)) return;
    QVFeedContentBasePresenter::didFetchFreshContent(fresh);
    updateWithRanking(fresh);
}

void QVRankingPresenter::didFetchRanking(const std::shared_ptr<QVRanking>& fresh) {
    // Joins the path of the shared fetch, so answers by id get the same type and id checks.
    didFetchFreshContent(fresh);
}

void QVRankingPresenter::didFailToFetchRankingWithError(const QVError& error) {
    didFailToFetchFreshContentWithError(error);
}

void QVRankingPresenter::didFailToFetchFreshContentWithError(const QVError& error) {
    QVFeedContentBasePresenter::didFailToFetchFreshContentWithError(error);
    auto screen = rankingView();
    if (!screen) return;
    // Loading ends first, so that the loader does not go on behind the error.
    screen->finishLoading();
    showFreshContentErrorWithRetry(error);
}

void QVRankingPresenter::retryButtonPressed() {
    // Loading starts before the fetch; an answer given at once would otherwise finish the loading
    // before it had started.
    if (auto screen = rankingView()) screen->startLoading();
    fetchFreshContent();
}

void QVRankingPresenter::updateWithRanking(const std::shared_ptr<QVRanking>& newRanking) {
    // Kept for moduleRankingListDidSelectCellWithObject, which finds the index of a chosen member
    // in its items.
    ranking = newRanking;
    bookmarkObject = newRanking;
    // The reference serves as the bookmark's feed object below, so it has to carry the ranking's
    // current bookmark state. Without a reference, the ranking's compact form takes its place.
    if (feedRanking) feedRanking->bookmarkInfo = newRanking->bookmarkInfo;
    bookmarkFeedObject = feedRanking ? feedRanking : newRanking->compactObject();
    handleBookmarkState();
}

void QVRankingPresenter::renderFreshContent(const std::shared_ptr<QVBaseObject>& object) {
    QVFeedContentBasePresenter::renderFreshContent(object);
    auto shown = std::dynamic_pointer_cast<QVRanking>(object);
    auto screen = rankingView();
    if (!shown || !screen) return;
    QVRankingViewInput::SectionItems sections;
    // Header and members are independent: if the factory or the list module is not set, the page
    // shows without that section.
    if (sectionItemsFactory) sections = sectionItemsFactory->sectionItemsForObjects({shown});
    // Missing items count as an empty list, so the members' section is added all the same. With
    // both parts set, the header is section 0 and the members are section 1.
    if (rankingListPresenter)
        sections.push_back(rankingListPresenter->sectionItemWithCellItemsFromObjects(
            shown->items.value_or(std::vector<std::shared_ptr<QVRankingItem>>{})));
    screen->displaySectionItems(sections);
    screen->setCoverURL(shown->imageURL);
    screen->finishLoading();
}

void QVRankingPresenter::moduleRankingListDidSelectCellWithObject(
    const std::shared_ptr<QVRankingListModuleInput>&, const std::shared_ptr<QVRankingItem>& item) {
    if (!item || !ranking || !ranking->items) return;
    const auto& items = *ranking->items;
    // The same object matches, and so does another object with the same id, so an item from an
    // earlier copy of the ranking is still found. Null entries are passed over but keep their
    // place in the count.
    auto found = std::find_if(items.begin(), items.end(), [&](const auto& entry) {
        return entry == item || (entry && entry->uniqueID == item->uniqueID);
    });
    if (found == items.end()) return;
    // The whole list is stored before the router is called, so that the index fits the stored
    // list: choosing the third of ten members stores ten and passes 2.
    requiredInteractor().updateStorage({items.begin(), items.end()});
    requiredRouter().showContentWithObjectAtIndexWithType(item, found - items.begin(),
                                                          QVContentStorageTypeGenericList);
}

void QVRankingPresenter::moduleRankingListDidSelectFirmFromObject(
    const std::shared_ptr<QVRankingListModuleInput>&, const std::shared_ptr<QVRankingItem>& item) {
    // A firm typed in by the member has no id and so no page.
    if (!item || item->firmUniqueID.value_or("").empty()) return;
    // The item knows only the firm's id and name, so nothing else is filled in.
    auto firm = std::make_shared<QVFirm>();
    firm->uniqueID = item->firmUniqueID;
    firm->name = item->firmName;
    if (auto rankingRouter = std::dynamic_pointer_cast<QVRankingRouterInput>(router))
        rankingRouter->openFirmContentModuleWithFirm(firm);
}
