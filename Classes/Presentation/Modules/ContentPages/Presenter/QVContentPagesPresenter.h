#pragma once

#include "Classes/Presentation/Modules/ContentPages/Interactor/QVContentPagesInteractorOutput.h"
#include "Classes/Presentation/Modules/ContentPages/Presenter/QVContentPagesModuleInput.h"
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewOutput.h"

#include <memory>

class QVContentPagesInteractorInput;
class QVContentPagesModuleOutput;
class QVContentPagesRouter;
class QVContentPagesState;
class QVContentPagesViewInput;

// The content pager: pages through the list of a storage, one chunk at a time, builds a page per
// object of a kind that has one, renders only while the pages rest and reports the object in
// focus. Main thread only.
class QVContentPagesPresenter final : public virtual QVContentPagesModuleInput,
                                      public virtual QVContentPagesViewOutput,
                                      public QVContentPagesInteractorOutput,
                                      public std::enable_shared_from_this<QVContentPagesPresenter> {
public:
    static constexpr const char* kPagingReuseIdentifier = "paging";

    std::weak_ptr<QVContentPagesViewInput> view;
    std::shared_ptr<QVContentPagesInteractorInput> interactor;
    std::shared_ptr<QVContentPagesRouter> router;
    std::shared_ptr<QVContentPagesState> state;
    std::shared_ptr<QVContentPagesModuleOutput> moduleOutput;

    // Module.
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;
    void configureModuleWithObjectAtIndexWithTypeContentModuleOutput(
        const std::shared_ptr<QVBaseObject>& object, int64_t index, int32_t type,
        const std::shared_ptr<platform::ModuleOutput>& contentModuleOutput) override;

    // View.
    void didTriggerViewReadyEvent() override;
    void didTriggerViewDidAppearEvent() override {}
    void didStartScrolling() override;
    void didStopScrolling() override;
    uint64_t didRequestNumberOfPages() override;
    uint64_t didRequestNumberOfNearestLoadedPages() override { return 1; }
    std::string reusableIdentifierForObjectAtIndex(int64_t index) override;
    std::shared_ptr<platform::ViewController> pageForObjectAtIndex(int64_t index) override;
    void configurePageWithObjectAtIndex(const std::shared_ptr<QVFeedContentPage>& page,
                                        int64_t index) override;
    void
    configurePlaceholderForPageWithObjectAtIndex(const std::shared_ptr<QVFeedContentPage>& page,
                                                 int64_t index) override;
    void didUpdateCurrentIndexTo(int64_t index) override;
    void didTriggerViewWillAppearEvent() override {}
    void bookmarkButtonPressed() override {}
    void chatButtonPressed() override {}
    void retryButtonPressed() override {}
    void didRequestURL(const platform::URL&) override {}

    // Interactor.
    void didReceiveObjectsChunk(const std::optional<Objects>& objects) override;
    void didFailToReceiveObjectsChunkWithError(const QVError& error) override;

private:
    QVContentPagesState& requiredState() const;
    QVContentPagesInteractorInput& requiredInteractor() const;
    // Only objects of a kind that has a page: any other could not be shown.
    Objects pagedObjects(const Objects& objects);
    // The object page i shows: objects[i], or initialObject for page 0 of an empty list.
    std::shared_ptr<QVBaseObject> objectAtIndex(int64_t index) const;
    void appendWaitingChunk();
    void switchPagingOff();
    void setRenderingAllowed(bool allowed);
    void reportFocus();
};
