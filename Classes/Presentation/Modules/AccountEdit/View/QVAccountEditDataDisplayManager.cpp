/*
 * Fills the editor's table and country wheel and forwards row events to the output. Each display
 * call creates its Kit manager on first use and then hands it new items from a factory. Index path
 * lookups search the sections the table manager currently holds, so they find nothing until the
 * table has been filled. Table row events pass through the methods at the end, while country rows
 * call the output straight from a block set here.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditDataDisplayManager.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditTextFieldTableViewCellItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CountryPicker/QVCountryPickerComponentsFactory.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CountryPicker/QVCountryPickerViewCellItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditSectionItemsFactory.h"
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditViewOutput.h"
#include "Kit/KVBPickerViewManager/KVBPickerViewComponentItemProtocol.h"
#include "Kit/KVBPickerViewManager/KVBPickerViewManager.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/PickerView.h"

void QVAccountEditDataDisplayManager::displayObjectsInTableView(
    const std::shared_ptr<QVUser>& user, const std::shared_ptr<platform::TableView>& tableView) {
    // The table view is read only when the manager is created; a different table passed on a later
    // call has no effect.
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    // The section factory has to be set before this call. Positions looked up earlier may no
    // longer hold once the sections are replaced.
    tableViewManager_->setSectionItems(
        QVRequired(*this, sectionItemsFactory, "sectionItemsFactory").sectionItemsForObjects(user));
}

void QVAccountEditDataDisplayManager::displayObjectsInPickerView(
    const std::vector<std::shared_ptr<QVCountry>>& countries,
    const std::shared_ptr<platform::PickerView>& pickerView) {
    // As with the table, the wheel given on the first call stays the one in use.
    if (!pickerViewManager_)
        pickerViewManager_ = KVBPickerViewManager::createWithPickerView(pickerView);
    auto components = QVRequired(*this, pickerComponentsFactory, "pickerComponentsFactory")
                          .componentItemsForObjects(countries);
    // The select blocks are attached before the components reach the picker manager, so no row is
    // on show without one.
    for (const auto& component : components) {
        for (const auto& cell : component->cellItems()) {
            auto row = std::dynamic_pointer_cast<QVCountryPickerViewCellItem>(cell);
            // Items of another type are left as the factory made them, with no country to report.
            if (!row) continue;
            // The row stores this block, so a strong capture of the row would make it own itself
            // and never be freed.
            std::weak_ptr<QVCountryPickerViewCellItem> weakRow = row;
            // The output is copied when the block is made: assigning a new output later doesn't
            // reach rows already built, and those rows keep the old one alive.
            row->itemDidSelectBlock = [weakRow, receiver = output](platform::PickerView&,
                                                                   const platform::IndexPath&) {
                auto selected = weakRow.lock();
                if (selected && receiver) receiver->didSelectCountry(selected->country);
            };
        }
    }
    // The components go in before the reload below, which would otherwise read the previous ones.
    pickerViewManager_->setComponentItems(components);
    // Reloaded before the host selects a row, or the wheel shows blank.
    pickerViewManager_->pickerView()->reloadAllComponents();
}

// Compares shared pointers section by section and returns the first match. The fourth row of the
// first section gives {0, 3}. The result is empty when the table was never filled, the item is
// null or the item isn't among the current rows.
std::optional<platform::IndexPath> QVAccountEditDataDisplayManager::indexPathForCellItem(
    const std::shared_ptr<KVBTableViewCellItemProtocol>& cellItem) const {
    // Without the null check, a null item could match a null row.
    if (!tableViewManager_ || !cellItem) return std::nullopt;
    const auto& sections = tableViewManager_->sectionItems();
    for (size_t section = 0; section < sections.size(); ++section) {
        const auto& rows = sections[section]->cellItems();
        for (size_t row = 0; row < rows.size(); ++row) {
            if (rows[row] == cellItem)
                return platform::IndexPath{static_cast<int64_t>(section),
                                           static_cast<int64_t>(row)};
        }
    }
    return std::nullopt;
}

std::optional<platform::IndexPath> QVAccountEditDataDisplayManager::firmIndexPath() const {
    // The text field item converts to the protocol pointer here, which needs its full class
    // definition and so the include above. Without a section factory the result is empty instead
    // of an error.
    return sectionItemsFactory ? indexPathForCellItem(sectionItemsFactory->firmCellItem())
                               : std::nullopt;
}

std::optional<platform::IndexPath> QVAccountEditDataDisplayManager::jobIndexPath() const {
    return sectionItemsFactory ? indexPathForCellItem(sectionItemsFactory->jobCellItem())
                               : std::nullopt;
}

// This and the following event methods forward at once and keep no state, so an event raised while
// no output is set is lost.
void QVAccountEditDataDisplayManager::didChangeFirstName(const std::string& text) {
    if (output) output->didChangeFirstName(text);
}
void QVAccountEditDataDisplayManager::didChangeLastName(const std::string& text) {
    if (output) output->didChangeLastName(text);
}
void QVAccountEditDataDisplayManager::didBeginEditingCompany() {
    if (output) output->didBeginEditingCompany();
}
void QVAccountEditDataDisplayManager::didChangeCompany(const std::string& text) {
    if (output) output->didChangeCompany(text);
}
void QVAccountEditDataDisplayManager::didEndEditingCompany() {
    if (output) output->didEndEditingCompany();
}
void QVAccountEditDataDisplayManager::didBeginEditingJob() {
    if (output) output->didBeginEditingJob();
}
void QVAccountEditDataDisplayManager::didChangeTitlePosition(const std::string& text) {
    if (output) output->didChangeTitlePosition(text);
}
void QVAccountEditDataDisplayManager::didEndEditingJob() {
    if (output) output->didEndEditingJob();
}
void QVAccountEditDataDisplayManager::didChangeBio(const std::string& text) {
    if (output) output->didChangeBio(text);
}
void QVAccountEditDataDisplayManager::didTriggerChangeCountry() {
    if (output) output->didTriggerChangeCountry();
}
void QVAccountEditDataDisplayManager::didTriggerChangePhoto() {
    if (output) output->didTriggerChangePhoto();
}
// The two investor rows change name on the way: a selection in the table reaches the output as a
// request to change the value.
void QVAccountEditDataDisplayManager::didSelectInvestorType() {
    if (output) output->didTriggerChangeInvestorType();
}
void QVAccountEditDataDisplayManager::didSelectInvestorLevel() {
    if (output) output->didTriggerChangeInvestorLevel();
}
