/*
 * Fills a suggestion row through the table's register, dequeue and configure steps. Registering
 * and dequeuing use the same identifier, derived from the cell class, so the registration has to
 * come before the first dequeue. Configuring then writes the title and picture into whatever row
 * the table hands back, and a tap goes to the block the item holds.
 */
#include "Classes/Presentation/CommonViews/TablePickerView/QVTablePickerViewItem.h"

#include "Classes/Presentation/CommonViews/TablePickerView/QVTablePickerViewCell.h"
#include "Kit/KVBExtensions/KVBClassName.h"
#include "Platform/UI/ImageLoader.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

std::string QVTablePickerViewItem::cellReuseIdentifier() {
    return KVBClassName(typeid(QVTablePickerViewCell));
}

double QVTablePickerViewItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVTablePickerViewItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVTablePickerViewItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVTablePickerViewCell>(cellReuseIdentifier());
}

void QVTablePickerViewItem::configureCell(const std::shared_ptr<platform::TableViewCell>& cell) {
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::Gray);
    auto row = std::dynamic_pointer_cast<QVTablePickerViewCell>(cell);
    // A cell of another class keeps the grey selection style but gets no title or picture.
    if (!row) return;
    row->titleLabel()->setText(title);
    const bool hasPicture = imageURL && !imageURL->absoluteString().empty();
    // Set in both cases, because a reused row may still carry the state of an item without a
    // picture.
    row->thumbnailImageView()->setHidden(!hasPicture);
    // A reused row drops the load of the suggestion it showed before.
    platform::ImageLoader::shared().setImageWithURL(
        row->thumbnailImageView(), hasPicture ? imageURL : std::nullopt, std::nullopt);
}

void QVTablePickerViewItem::didSelectInTableViewAtIndexPath(platform::TableView& tableView,
                                                            const platform::IndexPath& indexPath) {
    // Deselecting comes first, so the highlight goes away even when no block is set.
    tableView.deselectRowAtIndexPathAnimated(indexPath, true);
    if (itemDidSelectBlock) itemDidSelectBlock(tableView, indexPath);
}
