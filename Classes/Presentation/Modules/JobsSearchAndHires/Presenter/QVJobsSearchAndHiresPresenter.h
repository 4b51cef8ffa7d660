/*
 * Declares the object that stands between a jobs section's view, its interactor and the module
 * that asked for the section. A block comes in through sectionItemWithBlock, and taps on its rows
 * come in through the two viewDidSelect methods. The section item is owned here, while the block
 * and the module output are only watched, so both need an owner elsewhere.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentEventsForwarder.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Interactor/QVJobsSearchAndHiresInteractorOutput.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Presenter/QVJobsSearchAndHiresModuleInput.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/QVJobsSearchAndHiresViewOutput.h"

#include <memory>

class QVFeedBlock;
class QVJobsSearchAndHiresBaseSectionItem;
class QVJobsSearchAndHiresInteractorInput;
class QVJobsSearchAndHiresModuleOutput;
class QVJobsSearchAndHiresSectionItemsFactory;
class QVJobsSearchAndHiresViewInput;

// Builds the section of one jobs block and remembers whether the member opened it, so the
// section built again from that block (after a downvote, say) stays open.
class QVJobsSearchAndHiresPresenter final
    : public QVJobsSearchAndHiresModuleInput,
      public QVJobsSearchAndHiresViewOutput,
      public QVJobsSearchAndHiresInteractorOutput,
      public QVFeedContentEventsForwarder,
      public std::enable_shared_from_this<QVJobsSearchAndHiresPresenter> {
public:
    // Signed, while the show-more row's count is unsigned, so a difference needs checking before
    // it is passed on: 2 objects minus 3 visible ones is -1, which turns into a huge uint64_t.
    static constexpr int64_t kVisibleCellsCount = 3;

    // Owning the view makes no cycle, because the view reaches its output through a weak pointer.
    std::shared_ptr<QVJobsSearchAndHiresViewInput> view;
    std::shared_ptr<QVJobsSearchAndHiresInteractorInput> interactor;
    std::shared_ptr<QVJobsSearchAndHiresSectionItemsFactory> sectionItemsFactory;

    std::shared_ptr<platform::ModuleOutput> moduleOutput() const override;
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;
    void configureModule() override;
    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) override;
    std::shared_ptr<KVBTableViewSectionItem> sectionItem() const override;
    std::shared_ptr<KVBTableViewSectionItem> sectionItemWithJobCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVFeedObject>>& objects) override;

    void viewDidSelectCellWithObject(const std::shared_ptr<QVFeedObject>& object) override;
    void viewDidSelectLoadMoreCell() override;

protected:
    std::shared_ptr<QVFeedSubmoduleOutput> submoduleOutput() const override;

private:
    std::weak_ptr<QVJobsSearchAndHiresModuleOutput> moduleOutput_;
    std::shared_ptr<QVJobsSearchAndHiresBaseSectionItem> sectionItem_;
    // Empty once the block's owner lets go of it, so lock it and test the result before each use.
    std::weak_ptr<QVFeedBlock> block_;
    bool expanded_ = false;
};
