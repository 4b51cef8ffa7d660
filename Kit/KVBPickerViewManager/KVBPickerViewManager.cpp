/*
 * Answers the picker's questions about its wheels from the list of component items and passes a
 * selection to the row concerned. Creation links the two objects: the manager holds the picker,
 * and the picker is given the manager as data source and delegate before it is reloaded. Lookups
 * go through componentAt and cellAt, which assert their indices, so the item lists must still
 * match the counts the picker was last given.
 */
#include "Kit/KVBPickerViewManager/KVBPickerViewManager.h"

#include "Kit/KVBPickerViewManager/KVBPickerViewCellItemProtocol.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/PickerView.h"

std::shared_ptr<KVBPickerViewManager> KVBPickerViewManager::create() {
    auto pickerView = std::make_shared<platform::PickerView>();
    pickerView->sizeToFit();
    return createWithPickerView(std::move(pickerView));
}

std::shared_ptr<KVBPickerViewManager>
KVBPickerViewManager::createWithPickerView(std::shared_ptr<platform::PickerView> pickerView) {
    auto manager = std::make_shared<KVBPickerViewManager>(std::move(pickerView));
    // This cannot move into the constructor: the shared_ptr handed to the picker exists only once
    // make_shared has returned.
    manager->pickerView_->setDataSource(manager);
    manager->pickerView_->setDelegate(manager);
    // Comes last so that the picker asks the data source and delegate just set.
    manager->pickerView_->reloadAllComponents();
    return manager;
}

KVBPickerViewManager::KVBPickerViewManager(std::shared_ptr<platform::PickerView> pickerView)
    : pickerView_(std::move(pickerView)) {
    QV_ASSERT(pickerView_ != nullptr, "A picker view manager needs a picker view");
}

// The count itself is out of range: with 2 wheels only 0 and 1 pass. The list must hold no null
// items, as the result is a reference.
KVBPickerViewComponentItemProtocol& KVBPickerViewManager::componentAt(int64_t component) const {
    QV_ASSERT(component >= 0 && component < static_cast<int64_t>(componentItems_.size()),
              "The picker asked for a wheel the manager does not have");
    return *componentItems_[static_cast<size_t>(component)];
}

KVBPickerViewCellItemProtocol& KVBPickerViewManager::cellAt(int64_t row, int64_t component) const {
    const auto& rows = componentAt(component).cellItems();
    QV_ASSERT(row >= 0 && row < static_cast<int64_t>(rows.size()),
              "The picker asked for a row the manager does not have");
    return *rows[static_cast<size_t>(row)];
}

int64_t KVBPickerViewManager::numberOfComponentsInPickerView(platform::PickerView&) {
    return static_cast<int64_t>(componentItems_.size());
}

int64_t KVBPickerViewManager::pickerViewNumberOfRowsInComponent(platform::PickerView&,
                                                                int64_t component) {
    return static_cast<int64_t>(componentAt(component).cellItems().size());
}

std::optional<double>
KVBPickerViewManager::pickerViewWidthForComponent(platform::PickerView& pickerView,
                                                  int64_t component) {
    const double width = componentAt(component).widthForComponentInPickerView(pickerView);
    if (width != 0) return width;
    // The share counts all the wheels, also those with a width of their own: 320 points and 4
    // wheels give 80.
    return pickerView.bounds().width() / static_cast<double>(componentItems_.size());
}

std::optional<double>
KVBPickerViewManager::pickerViewRowHeightForComponent(platform::PickerView& pickerView,
                                                      int64_t component) {
    // Tested before the lookup because componentAt asserts on such an index.
    if (component < 0 || component >= static_cast<int64_t>(componentItems_.size())) return 0;
    return componentAt(component).heightForRowInPickerView(pickerView);
}

std::optional<std::string>
KVBPickerViewManager::pickerViewTitleForRowForComponent(platform::PickerView& pickerView,
                                                        int64_t row, int64_t component) {
    return cellAt(row, component).titleForRowInPickerView(pickerView);
}

void KVBPickerViewManager::pickerViewDidSelectRowInComponent(platform::PickerView& pickerView,
                                                             int64_t row, int64_t component) {
    cellAt(row, component)
        .itemDidSelectInPickerViewAtIndexPath(
            pickerView, platform::IndexPath::indexPathForRowInSection(row, component));
}
