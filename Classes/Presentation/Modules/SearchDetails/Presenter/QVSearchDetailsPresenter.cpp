/*
 * Drives the list of one block's results: it shows the results the block already carries, replaces
 * them with the first fetched page, and adds each next page as a section of its own. View events
 * become interactor fetches with the stored query and block type, and the answers come back
 * through the didFetch and didFail methods, which update the table. The state and interactor must
 * be set before the view reports ready. The view is held weakly, so an answer that comes after it
 * is gone changes nothing on screen.
 */
#include "Classes/Presentation/Modules/SearchDetails/Presenter/QVSearchDetailsPresenter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVSearchBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/States/SearchDetails/QVSearchDetailsState.h"
#include "Classes/BusinessLogic/Services/ContentStorageCoordinator/QVContentStorageCoordinatorService.h"
#include "Classes/Presentation/CommonCellItems/Search/QVSearchBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/SearchDetails/Interactor/QVSearchDetailsInteractorInput.h"
#include "Classes/Presentation/Modules/SearchDetails/Router/QVSearchDetailsRouterInput.h"
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsViewInput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"

void QVSearchDetailsPresenter::configureModuleWithQuerySearchBlock(
    const std::string& query, const std::shared_ptr<QVSearchBlock>& searchBlock) {
    searchDetailsState->query = query;
    searchDetailsState->searchBlock = searchBlock;
}

// Without a block the fetches go out with no type.
std::optional<std::string> QVSearchDetailsPresenter::blockType() const {
    const auto& block = searchDetailsState->searchBlock;
    return block ? block->getType() : std::nullopt;
}

void QVSearchDetailsPresenter::didTriggerViewReadyEvent() {
    auto v = screen();
    if (!v) return;
    v->setupInitialState();
    const auto& block = searchDetailsState->searchBlock;
    // The block's own results fill the list while the first page is on its way; without a block
    // this is one section with no rows.
    v->displaySectionItems({sectionItemsFactory->sectionItemForSearchObjects(
        block ? block->getSearchObjects() : SearchObjects{})});
    // There is no fetched page to continue from yet; the first page's answer turns scrolling on if
    // more remain.
    v->enableInfiniteScrolling(false);
    v->triggerPullToRefresh();
    // A block titled "Videos" and the query "cats" give "Videos : cats"; without a block the title
    // is " : cats".
    v->setTitle((block ? block->getTitle() : std::string()) + " : " + searchDetailsState->query);
}

// The pager may have loaded further pages through the shared storage: they belong in the list,
// or its next page would skip them.
void QVSearchDetailsPresenter::didTriggerViewWillAppearEvent() {
    auto v = screen();
    // Until the first page is in, the rows are the block's own results and are not measured
    // against the storage.
    if (!v || !searchDetailsState->hasFirstPage) return;
    auto loaded = interactor->loadedSearchResults();
    // With 20 rows shown and 40 results loaded, all 40 replace the list as one section; with 20
    // loaded the table is left alone.
    if (!loaded || loaded->size() <= shownRowCount()) return;
    v->displaySectionItems({sectionItemsFactory->sectionItemForSearchObjects(*loaded)});
    v->enableInfiniteScrolling(interactor->isNextPageAvailable());
}

void QVSearchDetailsPresenter::didTriggerPullToRefreshEvent() {
    interactor->fetchFirstSearchResultsWithQueryType(searchDetailsState->query, blockType());
}

void QVSearchDetailsPresenter::didTriggerInfiniteScrollEvent() {
    interactor->fetchNextSearchResultsWithQueryType(searchDetailsState->query, blockType());
}

void QVSearchDetailsPresenter::didTriggerRetryEvent() {
    if (auto v = screen()) v->triggerPullToRefresh();
}

// The index is the interactor's, not the row's place in the table. Passing this presenter as the
// pager's output is what brings moduleContentPagesDidFocusOnObject back here, and shared_from_this
// needs the presenter to be owned by a shared_ptr.
void QVSearchDetailsPresenter::didSelectCellWithSearchObject(
    const std::shared_ptr<QVFeedObject>& object) {
    router->showContentWithObjectAtIndexWithTypeModuleOutputContentModuleOutput(
        object, static_cast<int64_t>(interactor->indexOfObject(object)),
        QVContentStorageTypeSearchDetails, shared_from_this(), moduleOutput);
}

void QVSearchDetailsPresenter::didFetchFirstSearchResults(const SearchObjects& objects) {
    // Set before the view check, so the state records the page even when there is no view to show
    // it.
    searchDetailsState->hasFirstPage = true;
    auto v = screen();
    if (!v) return;
    v->enableInfiniteScrolling(interactor->isNextPageAvailable());
    v->endPullToRefreshAnimation();
    v->displaySectionItems({sectionItemsFactory->sectionItemForSearchObjects(objects)});
}

void QVSearchDetailsPresenter::didFetchNextSearchResults(const SearchObjects& objects) {
    auto v = screen();
    if (!v) return;
    // Added after the present sections, so the rows already shown are not rebuilt.
    v->addSectionItems({sectionItemsFactory->sectionItemForSearchObjects(objects)});
    v->enableInfiniteScrolling(interactor->isNextPageAvailable());
    v->endInfiniteScrollAnimation();
}

void QVSearchDetailsPresenter::didFailToFetchFirstSearchResultsWithError(const QVError& error) {
    auto v = screen();
    if (!v) return;
    v->enableInfiniteScrolling(false);
    v->endPullToRefreshAnimation();
    // No sections at all clears the table, the block's initial results included.
    v->displaySectionItems({});
    // Held weakly, so a retry block kept by the view does not keep the presenter alive; once the
    // presenter is gone, a retry does nothing.
    v->showConnectionErrorWithRetryBlock(error, [weak = weak_from_this()] {
        auto self = weak.lock();
        if (auto screen = self ? self->screen() : nullptr) screen->triggerPullToRefresh();
    });
}

void QVSearchDetailsPresenter::didFailToFetchNextSearchResultsWithError(const QVError& error) {
    auto v = screen();
    if (!v) return;
    // The loaded rows stay, but scrolling is off until an answer turns it on again, so the retry
    // asks for the next page directly.
    v->enableInfiniteScrolling(false);
    v->endInfiniteScrollAnimation();
    v->showConnectionErrorWithRetryBlock(error, [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->didTriggerInfiniteScrollEvent();
    });
}

// Keeps the list in step with the pager by bringing the focused object's row to the top; an object
// without a row leaves the list where it is.
void QVSearchDetailsPresenter::moduleContentPagesDidFocusOnObject(
    const std::shared_ptr<QVContentPagesModuleInput>&,
    const std::shared_ptr<QVBaseObject>& object) {
    auto v = screen();
    if (!v) return;
    std::shared_ptr<KVBTableViewSectionItemProtocol> section;
    auto row = cellItemForObject(object, &section);
    if (row && section)
        v->scrollToCellItemInSectionItemAtScrollPosition(row, section,
                                                         platform::TableViewScrollPosition::Top);
}

// Compares uniqueID, not the instance, so a different copy of the same object still finds its row.
// An object without an identifier matches nothing, and sectionItem is written only on a match.
std::shared_ptr<KVBTableViewCellItemProtocol> QVSearchDetailsPresenter::cellItemForObject(
    const std::shared_ptr<QVBaseObject>& object,
    std::shared_ptr<KVBTableViewSectionItemProtocol>* sectionItem) const {
    auto v = screen();
    if (!v || !object) return nullptr;
    for (const auto& section : v->sectionItems()) {
        for (const auto& cellItem : section->cellItems()) {
            auto row = std::dynamic_pointer_cast<QVSearchBaseTableViewCellItem>(cellItem);
            if (row && row->searchObject && object->uniqueID &&
                row->searchObject->uniqueID == object->uniqueID) {
                if (sectionItem) *sectionItem = section;
                return row;
            }
        }
    }
    return nullptr;
}

// Sums over the sections because each next page adds one: sections of 20, 20 and 5 rows give 45.
// Without a view the count is 0.
size_t QVSearchDetailsPresenter::shownRowCount() const {
    size_t rows = 0;
    if (auto v = screen()) {
        for (const auto& section : v->sectionItems())
            rows += section->cellItems().size();
    }
    return rows;
}
