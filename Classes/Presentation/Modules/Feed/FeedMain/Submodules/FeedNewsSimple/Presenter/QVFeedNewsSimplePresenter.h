#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentEventsForwarder.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Interactor/QVFeedNewsSimpleInteractorOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Presenter/QVFeedNewsSimpleModuleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/QVFeedNewsSimpleViewOutput.h"

#include <memory>

class QVFeedNewsSimpleInteractorInput;
class QVFeedNewsSimpleModuleOutput;
class QVFeedNewsSimpleSectionItemsFactory;
class QVFeedNewsSimpleViewInput;

// Builds the section of one simple news block and hands the member's taps and row actions to the
// host. It keeps no state: its life is that of its section.
class QVFeedNewsSimplePresenter final
    : public QVFeedNewsSimpleModuleInput,
      public QVFeedNewsSimpleViewOutput,
      public QVFeedNewsSimpleInteractorOutput,
      public QVFeedContentEventsForwarder,
      public std::enable_shared_from_this<QVFeedNewsSimplePresenter> {
public:
    std::shared_ptr<QVFeedNewsSimpleViewInput> view;
    std::shared_ptr<QVFeedNewsSimpleInteractorInput> interactor;
    std::shared_ptr<QVFeedNewsSimpleSectionItemsFactory> sectionItemsFactory;

    std::shared_ptr<platform::ModuleOutput> moduleOutput() const override;
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;

    void configureModule() override;
    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) override;

    void viewDidSelectCellWithObject(const std::shared_ptr<QVFeedObject>& object) override;

protected:
    std::shared_ptr<QVFeedSubmoduleOutput> submoduleOutput() const override;

private:
    std::weak_ptr<QVFeedNewsSimpleModuleOutput> moduleOutput_;
};
