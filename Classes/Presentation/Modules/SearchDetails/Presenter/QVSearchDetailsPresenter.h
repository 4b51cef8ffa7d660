#pragma once

#include "Classes/Presentation/Modules/ContentPages/QVContentPagesModuleOutput.h"
#include "Classes/Presentation/Modules/SearchDetails/Interactor/QVSearchDetailsInteractorOutput.h"
#include "Classes/Presentation/Modules/SearchDetails/Presenter/QVSearchDetailsModuleInput.h"
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsViewOutput.h"

#include <memory>
#include <optional>
#include <string>

class KVBTableViewCellItemProtocol;
class KVBTableViewSectionItemProtocol;
class QVSearchDetailsInteractorInput;
class QVSearchDetailsRouterInput;
class QVSearchDetailsSectionItemsFactory;
class QVSearchDetailsState;
class QVSearchDetailsViewInput;

// The show-all screen of one result block: the results the search screen showed at once, then
// the block's results page by page, and the pager on a tapped result. Main thread only.
class QVSearchDetailsPresenter final
    : public QVSearchDetailsModuleInput,
      public QVSearchDetailsViewOutput,
      public QVSearchDetailsInteractorOutput,
      public QVContentPagesModuleOutput,
      public std::enable_shared_from_this<QVSearchDetailsPresenter> {
public:
    std::weak_ptr<QVSearchDetailsViewInput> view;
    std::shared_ptr<QVSearchDetailsInteractorInput> interactor;
    std::shared_ptr<QVSearchDetailsRouterInput> router;
    std::shared_ptr<QVSearchDetailsSectionItemsFactory> sectionItemsFactory;
    std::shared_ptr<QVSearchDetailsState> searchDetailsState;
    // Handed on to the content pages it opens (the search screen in chat mode).
    std::shared_ptr<platform::ModuleOutput> moduleOutput;

    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override {
        moduleOutput = output;
    }
    void
    configureModuleWithQuerySearchBlock(const std::string& query,
                                        const std::shared_ptr<QVSearchBlock>& searchBlock) override;

    void didTriggerViewReadyEvent() override;
    void didTriggerViewWillAppearEvent() override;
    void didTriggerPullToRefreshEvent() override;
    void didTriggerInfiniteScrollEvent() override;
    void didTriggerRetryEvent() override;
    void didSelectCellWithSearchObject(const std::shared_ptr<QVFeedObject>& object) override;

    void didFetchFirstSearchResults(const SearchObjects& objects) override;
    void didFetchNextSearchResults(const SearchObjects& objects) override;
    void didFailToFetchFirstSearchResultsWithError(const QVError& error) override;
    void didFailToFetchNextSearchResultsWithError(const QVError& error) override;

    void
    moduleContentPagesDidFocusOnObject(const std::shared_ptr<QVContentPagesModuleInput>& module,
                                       const std::shared_ptr<QVBaseObject>& object) override;

private:
    std::shared_ptr<QVSearchDetailsViewInput> screen() const { return view.lock(); }
    std::optional<std::string> blockType() const;
    // The first row showing an object of that identifier, and its section.
    std::shared_ptr<KVBTableViewCellItemProtocol>
    cellItemForObject(const std::shared_ptr<QVBaseObject>& object,
                      std::shared_ptr<KVBTableViewSectionItemProtocol>* sectionItem) const;
    size_t shownRowCount() const;
};
