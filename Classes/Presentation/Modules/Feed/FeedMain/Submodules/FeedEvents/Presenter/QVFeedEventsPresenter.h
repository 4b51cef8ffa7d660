#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentEventsForwarder.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Interactor/QVFeedEventsInteractorOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Presenter/QVFeedEventsModuleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/View/QVFeedEventsViewOutput.h"

#include <memory>

class QVFeedEventsInteractorInput;
class QVFeedEventsModuleOutput;
class QVFeedEventsSectionItemsFactory;
class QVFeedEventsViewInput;

// Builds the section of one events block and hands the member's taps and row actions to the
// host. It keeps no state: its life is that of its section.
class QVFeedEventsPresenter final : public QVFeedEventsModuleInput,
                                    public QVFeedEventsViewOutput,
                                    public QVFeedEventsInteractorOutput,
                                    public QVFeedContentEventsForwarder,
                                    public std::enable_shared_from_this<QVFeedEventsPresenter> {
public:
    std::shared_ptr<QVFeedEventsViewInput> view;
    std::shared_ptr<QVFeedEventsInteractorInput> interactor;
    std::shared_ptr<QVFeedEventsSectionItemsFactory> sectionItemsFactory;

    std::shared_ptr<platform::ModuleOutput> moduleOutput() const override;
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;

    void configureModule() override;
    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) override;

    void viewDidSelectCellWithObject(const std::shared_ptr<QVFeedObject>& object) override;

protected:
    std::shared_ptr<QVFeedSubmoduleOutput> submoduleOutput() const override;

private:
    std::weak_ptr<QVFeedEventsModuleOutput> moduleOutput_;
};
