/*
 * Connects an action to its button row: it registers the cell class, supplies the height, fills
 * the cell and hands taps to actoinBlock. The item acts as the cell's delegate, so the tap returns
 * to the object that holds the action.
 */
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/Cells/QVProfileContentActionTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/ProfileActions/QVProfileAction.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/Cells/QVProfileContentActionTableViewCell.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/TableView.h"

namespace {

// Registration and dequeuing must use the same identifier, so both take it from here.
constexpr const char* kActionReuseIdentifier = "QVProfileContentActionTableViewCell";

} // namespace

double QVProfileContentActionTableViewCellItem::heightForTableView(platform::TableView&) {
    return QVProfileContentActionTableViewCell::kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVProfileContentActionTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(kActionReuseIdentifier);
}

void QVProfileContentActionTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVProfileContentActionTableViewCell>(
        kActionReuseIdentifier);
}

void QVProfileContentActionTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<QVProfileContentActionTableViewCell>(cell);
    if (!row) return;
    // A missing action or title gives an empty caption, which also clears the text a reused cell
    // had before.
    row->button()->setTitle(platform::uppercaseString(action ? action->title.value_or("") : ""),
                            platform::ControlState::Normal);
    // shared_from_this requires the item to be owned by a shared_ptr already.
    row->delegate =
        std::static_pointer_cast<QVProfileContentActionTableViewCellDelegate>(shared_from_this());
    // Both branches are needed, because a reused cell may still show the loader of its previous
    // item.
    if (loaderEnabled)
        row->button()->startLoading();
    else
        row->button()->stopLoading();
}

void QVProfileContentActionTableViewCellItem::profileContentActionTableViewCellDidSelect(
    QVProfileContentActionTableViewCell&) {
    // Without a block the tap is ignored, since calling an empty one would fail.
    if (actoinBlock) actoinBlock(action);
}
