#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentEventsForwarder.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Interactor/QVFeedRankingsInteractorOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Presenter/QVFeedRankingsModuleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/View/QVFeedRankingsViewOutput.h"

#include <memory>

class QVFeedRankingsInteractorInput;
class QVFeedRankingsModuleOutput;
class QVFeedRankingsSectionItemsFactory;
class QVFeedRankingsViewInput;

// Builds the section of one rankings block and hands the member's taps and row actions to the
// host. It keeps no state: its life is that of its section.
class QVFeedRankingsPresenter final : public QVFeedRankingsModuleInput,
                                      public QVFeedRankingsViewOutput,
                                      public QVFeedRankingsInteractorOutput,
                                      public QVFeedContentEventsForwarder,
                                      public std::enable_shared_from_this<QVFeedRankingsPresenter> {
public:
    std::shared_ptr<QVFeedRankingsViewInput> view;
    std::shared_ptr<QVFeedRankingsInteractorInput> interactor;
    std::shared_ptr<QVFeedRankingsSectionItemsFactory> sectionItemsFactory;

    std::shared_ptr<platform::ModuleOutput> moduleOutput() const override;
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;

    void configureModule() override;
    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) override;

    void viewDidSelectCellWithObject(const std::shared_ptr<QVFeedObject>& object) override;

protected:
    std::shared_ptr<QVFeedSubmoduleOutput> submoduleOutput() const override;

private:
    std::weak_ptr<QVFeedRankingsModuleOutput> moduleOutput_;
};
