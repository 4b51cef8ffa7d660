/*
 * Puts a list of types into the table and passes row taps on to the view's output. The table
 * manager is made on the first display and kept; each list becomes new section items that replace
 * those on screen.
 */
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeDataDisplayManager.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeSectionItemsFactory.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeViewOutput.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/TableView.h"

void QVInvestorTypeDataDisplayManager::displayObjectsInTableView(
    const std::vector<std::shared_ptr<QVInvestorType>>& types,
    const std::shared_ptr<platform::TableView>& tableView) {
    // The manager stays tied to the first table it is given; a different table passed later is not
    // used.
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    auto sections =
        QVRequired(*this, sectionItemsFactory, "sectionItemsFactory").sectionItemsForObjects(types);
    const size_t shown = tableViewManager_->sectionItems().size();
    // With no sections yet there is nothing to replace, so the list is set directly.
    if (shown == 0) {
        tableViewManager_->setSectionItems(std::move(sections));
        return;
    }
    KVBTableViewManager::IndexSet indexes;
    // Covers each section on screen, so nothing of the old level remains. With one section shown,
    // the set is {0}.
    for (size_t index = 0; index < shown; ++index)
        indexes.insert(static_cast<int64_t>(index));
    tableViewManager_->replaceSectionItemsAtIndexesWithSectionItemsRowAnimation(
        indexes, std::move(sections), platform::TableViewRowAnimation::Fade);
}

void QVInvestorTypeDataDisplayManager::didSelectCellWithObject(
    const std::shared_ptr<QVInvestorType>& type) {
    if (output) output->didSelectCellWithInvestorType(type);
}
