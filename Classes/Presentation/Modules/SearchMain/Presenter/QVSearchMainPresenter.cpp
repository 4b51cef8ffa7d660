/*
 * Runs the search screen by moving the shared search state between three modes: last searches,
 * suggestions while text is typed, and results once a search has started. View events and picked
 * rows change the mode flags, the current text or the current term, and then send a request to the
 * interactor. Replies with results or suggestions are checked against that state before they reach
 * the table. The section presenters turn models into table sections and report picks back here,
 * and the router does the navigation.
 */
#include "Classes/Presentation/Modules/SearchMain/Presenter/QVSearchMainPresenter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Search/QVSearchTerm.h"
#include "Classes/BusinessLogic/Models/States/Search/QVSearchState.h"
#include "Classes/BusinessLogic/Services/ContentStorageCoordinator/QVContentStorageCoordinatorService.h"
#include "Classes/Presentation/Modules/SearchMain/Interactor/QVSearchMainInteractorInput.h"
#include "Classes/Presentation/Modules/SearchMain/Router/QVSearchMainRouterInput.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/Presenter/QVSearchAutocompleteModuleInput.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/Presenter/QVSearchLastSearchesModuleInput.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/Presenter/QVSearchOtherModuleInput.h"
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainViewInput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"

void QVSearchMainPresenter::setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) {
    // An output of another type casts to null, which leaves the screen out of chat mode.
    moduleOutput = std::dynamic_pointer_cast<QVSearchMainModuleOutput>(output);
}

void QVSearchMainPresenter::configureModule() {
    if (lastSearchesPresenter) lastSearchesPresenter->configureModule();
    if (searchOtherPresenter) searchOtherPresenter->configureModule();
}

void QVSearchMainPresenter::didTriggerViewReadyEvent() {
    if (auto v = screen()) {
        v->enablePullToRefresh(false);
        v->setupInitialState();
    }
    // Comes last because the answer arrives within this call and fills the table, which must
    // already be set up.
    interactor->fetchLastSearches();
}

void QVSearchMainPresenter::didTriggerDidAppearEvent() {
    if (auto v = screen()) v->showKeyboard();
}

void QVSearchMainPresenter::didChangeText(const std::string& text) {
    auto v = screen();
    if (!v) return;
    v->hideInitialStatePlaceholder();
    const bool hasText = !text.empty();
    // Has to be read before the flag is overwritten. Typing "c" and then "ca" over the last
    // searches makes it true for "c" only, so the table is cleared and the indicator started once,
    // not at each key.
    const bool enteringSuggestions = hasText && !searchState->showsSuggestions;
    searchState->showsSuggestions = hasText;
    searchState->showsLastSearches = !hasText;
    searchState->currentText = text;
    v->hidePlaceholder();
    v->enablePullToRefresh(hasText);
    if (!hasText) {
        // No suggestions reply will end an indicator that runs for one.
        v->endPullToRefreshAnimation();
        interactor->fetchLastSearches();
        return;
    }
    if (enteringSuggestions) {
        v->displaySectionItems({});
        // A refresh event raised by this sends nothing, since showsSuggestions is already true.
        // The request below is the only one.
        v->triggerPullToRefresh();
    }
    interactor->fetchSearchSuggestionsWithText(text);
}

void QVSearchMainPresenter::didRequestSearchWithText(const std::string& text) {
    // Must be cleared before the search starts: showsResultsOf turns away results and errors while
    // suggestions are on.
    searchState->showsSuggestions = false;
    startSearchWithTerm(QVSearchTerm::createWithString(text));
}

// A null term, or one without a string, empties the search field.
void QVSearchMainPresenter::searchPickedTerm(const std::shared_ptr<QVSearchTerm>& term) {
    startSearchWithTerm(term);
    if (auto v = screen()) v->setSearchText(term && term->string ? *term->string : "");
}

// Leaves the last searches mode only, so callers coming from suggestions clear that flag
// themselves. The term is stored before requestResults, which reads it from the state.
void QVSearchMainPresenter::startSearchWithTerm(const std::shared_ptr<QVSearchTerm>& term) {
    searchState->showsLastSearches = false;
    updateSearchTerm(term);
    if (auto v = screen()) {
        v->displaySectionItems({});
        v->hideKeyboard();
    }
    requestResults();
}

// The refresh trigger only reports its event when the indicator was idle: the request goes out
// here, once, and the event that may follow is not a second one.
void QVSearchMainPresenter::requestResults() {
    interactor->fetchSearchResultsWithSearchTerm(searchState->searchTerm);
    auto v = screen();
    if (!v) return;
    // Covers just an event raised inside the trigger call. Once that returns, a pull by the user
    // sends a request again.
    requestingResults_ = true;
    v->triggerPullToRefresh();
    requestingResults_ = false;
}

// A pull repeats the stored term, so pulling is enabled only while that term has text.
void QVSearchMainPresenter::updateSearchTerm(const std::shared_ptr<QVSearchTerm>& term) {
    searchState->searchTerm = term;
    if (auto v = screen()) v->enablePullToRefresh(term && term->string && !term->string->empty());
}

void QVSearchMainPresenter::didTriggerPullToRefreshEvent() {
    // In the first case the request has already gone out; in the second there are no results on
    // screen to refresh.
    if (requestingResults_ || searchState->showsSuggestions) return;
    interactor->fetchSearchResultsWithSearchTerm(searchState->searchTerm);
}

void QVSearchMainPresenter::retryButtonPressed() {
    if (auto v = screen()) v->hidePlaceholder();
    // While suggestions show, retry only takes the placeholder away.
    if (!searchState->showsSuggestions) requestResults();
}

void QVSearchMainPresenter::didPressCloseButton() {
    if (isChatMode())
        router->closeToChat();
    else
        router->close();
    if (auto v = screen()) v->hideKeyboard();
}

// Needs no check against the state: the fetch answers before it returns, so the mode cannot change
// in between.
void QVSearchMainPresenter::didFetchLastSearches(const Terms& lastSearches) {
    auto v = screen();
    if (!v) return;
    v->displaySectionItems(
        {lastSearchesPresenter->sectionItemWithCellItemsFromObjects(lastSearches)});
    if (lastSearches.empty())
        v->showInitialStatePlaceholder();
    else
        v->hideInitialStatePlaceholder();
}

void QVSearchMainPresenter::didFetchSearchResults(const Blocks& blocks,
                                                  const std::shared_ptr<QVSearchTerm>& term) {
    auto v = screen();
    if (!v || !showsResultsOf(term)) return;
    v->hideInitialStatePlaceholder();
    QVSearchMainViewInput::SectionItems sections;
    for (const auto& block : blocks) {
        // Blocks for which no section is made are skipped; the others keep their order.
        if (auto section = searchOtherPresenter->sectionItemWithBlock(block))
            sections.push_back(section);
    }
    v->displaySectionItems(sections);
    v->endPullToRefreshAnimation();
    if (blocks.empty())
        v->showPlaceholder();
    else
        v->hidePlaceholder();
}

// Compares pointers, not text: a reply counts only if it carries the very term object stored last.
// A refresh sends that same object again, so its reply passes too.
bool QVSearchMainPresenter::showsResultsOf(const std::shared_ptr<QVSearchTerm>& term) const {
    return !searchState->showsSuggestions && !searchState->showsLastSearches &&
           term == searchState->searchTerm;
}

void QVSearchMainPresenter::didReceiveError(const QVError& error,
                                            const std::shared_ptr<QVSearchTerm>& term) {
    auto v = screen();
    if (!v || !showsResultsOf(term)) return;
    v->showCancelButton();
    v->endPullToRefreshAnimation();
    // The block holds the presenter weakly so that the view does not keep it alive. It checks the
    // mode again because the user may have typed new text before pressing retry.
    v->showConnectionErrorWithRetryBlock(error, [weak = weak_from_this()] {
        auto self = weak.lock();
        if (self && !self->searchState->showsSuggestions) self->requestResults();
    });
}

void QVSearchMainPresenter::didFetchSearchSuggestionsForText(const Terms& suggestions,
                                                             const std::string& text) {
    auto v = screen();
    // Replies may come out of order: with "ca" in the field, a late answer for "c" fails the text
    // comparison and leaves the table alone.
    if (!v || !searchState->showsSuggestions || searchState->currentText != text) return;
    v->hideInitialStatePlaceholder();
    // Set before the section is built, so that a pick in it has this presenter to report to.
    searchAutocompletePresenter->setModuleOutput(shared_from_this());
    v->displaySectionItems(
        {searchAutocompletePresenter->sectionItemWithCellItemsFromObjects(suggestions)});
    v->endPullToRefreshAnimation();
}

// The indicator runs for the current text's suggestions: their failure ends it too.
void QVSearchMainPresenter::didFailToFetchSearchSuggestionsWithError(const QVError&,
                                                                     const std::string& text) {
    // Rows already on screen stay, and no error is shown.
    auto v = screen();
    if (v && searchState->showsSuggestions && searchState->currentText == text)
        v->endPullToRefreshAnimation();
}

void QVSearchMainPresenter::moduleSearchLastSearchesDidSelectCellWithObject(
    const std::shared_ptr<QVSearchLastSearchesModuleInput>&,
    const std::shared_ptr<QVSearchTerm>& object) {
    searchPickedTerm(object);
}

void QVSearchMainPresenter::moduleSearchAutocompleteDidSelectCellWithObject(
    const std::shared_ptr<QVSearchAutocompleteModuleInput>&,
    const std::shared_ptr<QVSearchTerm>& object) {
    // A suggestion is picked while the flag is on. Left on, it would also make refresh and retry
    // send nothing.
    searchState->showsSuggestions = false;
    searchPickedTerm(object);
}

void QVSearchMainPresenter::moduleSearchOtherDidSelectHeaderCellWithObject(
    const std::shared_ptr<QVSearchOtherModuleInput>&, const std::shared_ptr<QVSearchBlock>& block) {
    // The query is the text of the current search, or empty when there is none. The show-all
    // screen gets an output in chat mode only.
    const auto& term = searchState->searchTerm;
    router->showAllSearchesForQuerySearchBlockModuleOutput(
        term && term->string ? *term->string : "", block,
        isChatMode() ? shared_from_this() : nullptr);
}

void QVSearchMainPresenter::moduleSearchOtherDidSelectItemCellWithObject(
    const std::shared_ptr<QVSearchOtherModuleInput>&, const std::shared_ptr<QVFeedObject>& object) {
    // Passed twice below: as the module output in both modes, and as the content output only in
    // chat mode, where the pick comes back through didSelectContentObject.
    auto self = shared_from_this();
    router->showContentWithObjectAtIndexWithTypeModuleOutputContentModuleOutput(
        object, static_cast<int64_t>(interactor->indexOfObject(object)),
        QVContentStorageTypeSearchMain, self, isChatMode() ? self : nullptr);
}

// The return to the chat is requested first, then the pick is handed to the conversation if there
// is one.
void QVSearchMainPresenter::didSelectContentObject(const std::shared_ptr<QVBaseObject>& object) {
    router->closeToChat();
    if (moduleOutput) moduleOutput->didSelectContentObject(object);
}

// The content pages' output interface calls for this method; a focus change leaves the search
// screen as it is.
void QVSearchMainPresenter::moduleContentPagesDidFocusOnObject(
    const std::shared_ptr<QVContentPagesModuleInput>&, const std::shared_ptr<QVBaseObject>&) {}
