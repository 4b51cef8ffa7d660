/*
 * Fills an access request row from its item and passes the button's taps on. The table first
 * registers the cell class under the item's reuse identifier, then configureCell copies title,
 * enabled and loaderEnabled into the button and makes the item its target. A tap comes back
 * through buttonPressed to whatever block the display manager has set. The item keeps the state,
 * so a change shows once the row is configured again.
 */
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/Cells/QVSyndicateContentAccessRequestTableViewCellItem.h"

#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/Cells/QVSyndicateContentAccessRequestTableViewCell.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

void QVSyndicateContentAccessRequestTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVSyndicateContentAccessRequestTableViewCell>(
        cellReuseIdentifier());
}

void QVSyndicateContentAccessRequestTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<QVSyndicateContentAccessRequestTableViewCell>(cell);
    // A cell of another class, or null, is left as it is.
    if (!row) return;
    row->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    const auto& button = row->button();
    button->setTitle(title, platform::ControlState::Normal);
    // A reused cell may still hold the target of the item it showed before; without this, one tap
    // could reach both items.
    button->removeTarget(nullptr, "", platform::ControlEvents::AllEvents);
    // shared_from_this needs the item to be owned by a shared_ptr, so it can't be configured from
    // the stack.
    button->addTarget(shared_from_this(), "buttonPressed:",
                      &QVSyndicateContentAccessRequestTableViewCellItem::buttonPressed,
                      platform::ControlEvents::TouchUpInside);
    // A request that takes no taps looks disabled; one being sent keeps its colour under the
    // loader.
    button->setEnabled(enabled || loaderEnabled);
    // Both branches set interaction and spinner, since a reused cell may arrive still loading.
    // With enabled false and loaderEnabled true the button looks enabled, spins and takes no taps;
    // with both false it is disabled and still.
    if (loaderEnabled) {
        button->setUserInteractionEnabled(false);
        button->startLoading();
    } else {
        button->setUserInteractionEnabled(enabled);
        button->stopLoading();
    }
}

void QVSyndicateContentAccessRequestTableViewCellItem::buttonPressed(
    const std::shared_ptr<platform::Control>&) {
    // Without a block a tap does nothing.
    if (buttonPressedBlock) buttonPressedBlock();
}
