#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentEventsForwarder.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Interactor/QVFeedNewsBigInteractorOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Presenter/QVFeedNewsBigModuleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/QVFeedNewsBigViewOutput.h"

#include <memory>

class QVFeedNewsBigInteractorInput;
class QVFeedNewsBigModuleOutput;
class QVFeedNewsBigSectionItemsFactory;
class QVFeedNewsBigViewInput;

// Builds the section of one big news block and hands the member's taps and row actions to the
// host. It keeps no state: its life is that of its section.
class QVFeedNewsBigPresenter final : public QVFeedNewsBigModuleInput,
                                     public QVFeedNewsBigViewOutput,
                                     public QVFeedNewsBigInteractorOutput,
                                     public QVFeedContentEventsForwarder,
                                     public std::enable_shared_from_this<QVFeedNewsBigPresenter> {
public:
    std::shared_ptr<QVFeedNewsBigViewInput> view;
    std::shared_ptr<QVFeedNewsBigInteractorInput> interactor;
    std::shared_ptr<QVFeedNewsBigSectionItemsFactory> sectionItemsFactory;

    std::shared_ptr<platform::ModuleOutput> moduleOutput() const override;
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;

    void configureModule() override;
    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) override;

    void viewDidSelectCellWithObject(const std::shared_ptr<QVFeedObject>& object) override;
    void viewPressedPlayButtonWithObject(const std::shared_ptr<QVFeedObject>& object) override;

protected:
    std::shared_ptr<QVFeedSubmoduleOutput> submoduleOutput() const override;

private:
    std::weak_ptr<QVFeedNewsBigModuleOutput> moduleOutput_;
};
