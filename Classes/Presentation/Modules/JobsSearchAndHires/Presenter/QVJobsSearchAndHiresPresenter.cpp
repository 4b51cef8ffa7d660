/*
 * Manages one jobs section between its block, the view and the host. Building from a block stores
 * the section and has the view set up its events; taps then come back through the viewDidSelect
 * methods and go on to the host, which is held weakly. The remembered block, the current section
 * and the expanded flag together let a rebuild of the same block keep its opened state.
 */
#include "Classes/Presentation/Modules/JobsSearchAndHires/Presenter/QVJobsSearchAndHiresPresenter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Factories/QVJobsSearchAndHiresBaseSectionItem.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Factories/QVJobsSearchAndHiresSectionItemsFactory.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Presenter/QVJobsSearchAndHiresModuleOutput.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/QVJobsSearchAndHiresViewInput.h"

#include <algorithm>
#include <limits>

std::shared_ptr<platform::ModuleOutput> QVJobsSearchAndHiresPresenter::moduleOutput() const {
    return moduleOutput_.lock();
}

void QVJobsSearchAndHiresPresenter::setModuleOutput(
    const std::shared_ptr<platform::ModuleOutput>& output) {
    // An output of another type casts to null, which clears the link, and later taps are then
    // dropped without an error.
    moduleOutput_ = std::dynamic_pointer_cast<QVJobsSearchAndHiresModuleOutput>(output);
}

void QVJobsSearchAndHiresPresenter::configureModule() {
    QVRequired(*this, view, "view").setupInitialState();
}

std::shared_ptr<KVBTableViewSectionItem>
QVJobsSearchAndHiresPresenter::sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) {
    // Compared before block_ is overwritten, and by identity: a different block object collapses
    // the section even if its contents are equal.
    if (block != block_.lock()) expanded_ = false;
    block_ = block;
    // When expanded, the limit exceeds any list, so nothing is hidden. A null result also replaces
    // the stored section, so sectionItem() then returns null.
    sectionItem_ = QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                       .sectionItemWithBlock(block, expanded_ ? std::numeric_limits<int64_t>::max()
                                                              : kVisibleCellsCount);
    if (!sectionItem_) return nullptr;
    QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({sectionItem_});
    return sectionItem_;
}

std::shared_ptr<KVBTableViewSectionItem> QVJobsSearchAndHiresPresenter::sectionItem() const {
    return sectionItem_;
}

std::shared_ptr<KVBTableViewSectionItem>
QVJobsSearchAndHiresPresenter::sectionItemWithJobCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVFeedObject>>& objects) {
    // This section is wired for events but not stored, so the show-more handling below does not
    // act on it.
    auto section = QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                       .sectionItemWithJobCellItemsFromObjects(objects);
    QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({section});
    return section;
}

void QVJobsSearchAndHiresPresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    // shared_from_this requires that a shared_ptr already owns the presenter.
    if (auto output = moduleOutput_.lock())
        output->moduleJobsSearchAndHiresDidSelectCellWithObject(shared_from_this(), object);
}

// The hidden rows are let go only once the host has put them in the section: a host that could
// not insert them leaves the section collapsed, and a later tap tries again.
void QVJobsSearchAndHiresPresenter::viewDidSelectLoadMoreCell() {
    auto output = moduleOutput_.lock();
    // The local copy keeps this section alive and fixed during the host call, even if the host
    // asks for a rebuild that replaces sectionItem_.
    auto section = sectionItem_;
    if (!output || !section || !section->showMoreCellItem) return;
    output
        ->moduleJobsSearchAndHiresDidSelectShowMoreCellWithItemShouldShowCellsWithItemsInSectionWithItem(
            shared_from_this(), section->showMoreCellItem, section->hiddenCellItems, section);
    // Read after the host call, so that the rows it inserted are included.
    const auto& rows = section->cellItems();
    // Rows are matched by pointer, and all must be present: if 6 of 7 hidden rows were inserted,
    // the section still counts as collapsed.
    const bool inserted = std::all_of(
        section->hiddenCellItems.begin(), section->hiddenCellItems.end(), [&](const auto& hidden) {
            return std::find(rows.begin(), rows.end(), hidden) != rows.end();
        });
    if (!inserted) return;
    // The host was handed these members by reference, so they are cleared only after its call has
    // returned.
    section->showMoreCellItem = nullptr;
    section->hiddenCellItems.clear();
    // From now on a rebuild with the same block shows every row.
    expanded_ = true;
    // Event setup runs again because the section now contains rows that were hidden at the first
    // setup.
    QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({section});
}

// The same host seen through the general feed interface; null once the host is gone.
std::shared_ptr<QVFeedSubmoduleOutput> QVJobsSearchAndHiresPresenter::submoduleOutput() const {
    return moduleOutput_.lock();
}
