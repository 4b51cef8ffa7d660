#pragma once

#include "Classes/Presentation/Modules/ContentPages/QVContentPagesModuleOutput.h"
#include "Classes/Presentation/Modules/SearchMain/Interactor/QVSearchMainInteractorOutput.h"
#include "Classes/Presentation/Modules/SearchMain/Presenter/QVSearchMainModuleInput.h"
#include "Classes/Presentation/Modules/SearchMain/QVFeedContentModuleOutput.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/Presenter/QVSearchAutocompleteModuleOutput.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/Presenter/QVSearchLastSearchesModuleOutput.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/Presenter/QVSearchOtherModuleOutput.h"
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainViewOutput.h"

#include <memory>

class QVSearchAutocompleteModuleInput;
class QVSearchLastSearchesModuleInput;
class QVSearchMainInteractorInput;
class QVSearchMainRouterInput;
class QVSearchMainViewInput;
class QVSearchOtherModuleInput;
class QVSearchState;

// Decides what the search screen shows: last searches, suggestions for the typed text, or the
// results of the last search started, and which screen a pick opens. Every search sends one
// request; an answer for another text or term than the current one is dropped, and the refresh
// indicator always ends. Main thread only.
class QVSearchMainPresenter final : public QVSearchMainModuleInput,
                                    public QVSearchMainViewOutput,
                                    public QVSearchMainInteractorOutput,
                                    public QVSearchLastSearchesModuleOutput,
                                    public QVSearchOtherModuleOutput,
                                    public QVFeedContentModuleOutput,
                                    public QVSearchAutocompleteModuleOutput,
                                    public QVContentPagesModuleOutput,
                                    public std::enable_shared_from_this<QVSearchMainPresenter> {
public:
    std::weak_ptr<QVSearchMainViewInput> view;
    std::shared_ptr<QVSearchMainInteractorInput> interactor;
    std::shared_ptr<QVSearchMainRouterInput> router;
    std::shared_ptr<QVSearchLastSearchesModuleInput> lastSearchesPresenter;
    std::shared_ptr<QVSearchOtherModuleInput> searchOtherPresenter;
    std::shared_ptr<QVSearchAutocompleteModuleInput> searchAutocompletePresenter;
    std::shared_ptr<QVSearchState> searchState;
    // Set by the opener in chat mode: the conversation that receives the picked content.
    std::shared_ptr<QVSearchMainModuleOutput> moduleOutput;

    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;
    void configureModule() override;

    void didTriggerViewReadyEvent() override;
    void didTriggerDidAppearEvent() override;
    void didTriggerPullToRefreshEvent() override;
    void didPressCloseButton() override;
    void didRequestSearchWithText(const std::string& text) override;
    void didChangeText(const std::string& text) override;
    void retryButtonPressed() override;

    void didFetchLastSearches(const Terms& lastSearches) override;
    void didFetchSearchResults(const Blocks& blocks,
                               const std::shared_ptr<QVSearchTerm>& term) override;
    void didReceiveError(const QVError& error, const std::shared_ptr<QVSearchTerm>& term) override;
    void didFetchSearchSuggestionsForText(const Terms& suggestions,
                                          const std::string& text) override;
    void didFailToFetchSearchSuggestionsWithError(const QVError& error,
                                                  const std::string& text) override;

    void moduleSearchLastSearchesDidSelectCellWithObject(
        const std::shared_ptr<QVSearchLastSearchesModuleInput>& module,
        const std::shared_ptr<QVSearchTerm>& object) override;
    void moduleSearchAutocompleteDidSelectCellWithObject(
        const std::shared_ptr<QVSearchAutocompleteModuleInput>& module,
        const std::shared_ptr<QVSearchTerm>& object) override;
    void moduleSearchOtherDidSelectHeaderCellWithObject(
        const std::shared_ptr<QVSearchOtherModuleInput>& module,
        const std::shared_ptr<QVSearchBlock>& block) override;
    void moduleSearchOtherDidSelectItemCellWithObject(
        const std::shared_ptr<QVSearchOtherModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) override;
    void didSelectContentObject(const std::shared_ptr<QVBaseObject>& object) override;
    void
    moduleContentPagesDidFocusOnObject(const std::shared_ptr<QVContentPagesModuleInput>& module,
                                       const std::shared_ptr<QVBaseObject>& object) override;

private:
    std::shared_ptr<QVSearchMainViewInput> screen() const { return view.lock(); }
    bool isChatMode() const { return moduleOutput != nullptr; }
    // Whether the answer for the term belongs on screen now.
    bool showsResultsOf(const std::shared_ptr<QVSearchTerm>& term) const;
    void updateSearchTerm(const std::shared_ptr<QVSearchTerm>& term);
    // Starts the term's search with an empty table.
    void startSearchWithTerm(const std::shared_ptr<QVSearchTerm>& term);
    // One request for the state's term, with the indicator running, whatever its state was.
    void requestResults();
    // A picked last search or suggestion.
    void searchPickedTerm(const std::shared_ptr<QVSearchTerm>& term);

    // While a search shows the indicator: its pull-to-refresh event asks nothing.
    bool requestingResults_ = false;
};
