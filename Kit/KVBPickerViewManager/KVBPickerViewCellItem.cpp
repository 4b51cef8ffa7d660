/*
 * Answers the picker with the row's stored title and passes a selection on to its optional block.
 */
#include "Kit/KVBPickerViewManager/KVBPickerViewCellItem.h"

std::string KVBPickerViewCellItem::titleForRowInPickerView(platform::PickerView&) {
    return title;
}

void KVBPickerViewCellItem::itemDidSelectInPickerViewAtIndexPath(
    platform::PickerView& pickerView, const platform::IndexPath& indexPath) {
    if (itemDidSelectBlock) itemDidSelectBlock(pickerView, indexPath);
}
