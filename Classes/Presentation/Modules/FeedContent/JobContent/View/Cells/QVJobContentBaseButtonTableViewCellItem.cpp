/*
 * Binds a button row's title, spinner and press block to a reusable cell. The cell class is
 * registered under the row's identifier, dequeued by it, and then filled by configureCell.
 * Registration has to come before the dequeue, and both use cellReuseIdentifier so that they
 * agree.
 */
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/Cells/QVJobContentBaseButtonTableViewCellItem.h"

#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/Cells/QVJobContentButtonTableViewCell.h"
#include "Platform/Container/DemangledName.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/TableView.h"

#include <typeindex>

QVJobContentBaseButtonTableViewCellItem::QVJobContentBaseButtonTableViewCellItem(
    const char* titleKey)
    : title(platform::uppercaseString(QVLocalizedString(titleKey))) {}

std::string QVJobContentBaseButtonTableViewCellItem::cellReuseIdentifier() const {
    // typeid of the object gives its actual subclass, so job and hire buttons get different
    // identifiers although they share one cell class.
    return platform::demangledName(std::type_index(typeid(*this)));
}

std::shared_ptr<platform::TableViewCell>
QVJobContentBaseButtonTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVJobContentBaseButtonTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVJobContentButtonTableViewCell>(
        cellReuseIdentifier());
}

void QVJobContentBaseButtonTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<QVJobContentButtonTableViewCell>(cell);
    if (!row) return;
    row->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    auto button = row->button();
    button->setTitle(title, platform::ControlState::Normal);
    // A reused cell may still have an earlier row as its target; without this, one tap would reach
    // both rows.
    button->removeTarget(nullptr, "", platform::ControlEvents::AllEvents);
    // shared_from_this requires the row to be owned by a shared_ptr, as make_shared provides.
    button->addTarget(shared_from_this(),
                      "buttonPressed:", &QVJobContentBaseButtonTableViewCellItem::buttonPressed,
                      platform::ControlEvents::TouchUpInside);
    // Both states are applied each time, since a reused button may still be spinning for another
    // row.
    if (loaderEnabled)
        button->startLoading();
    else
        button->stopLoading();
    row->setNeedsLayout();
}

void QVJobContentBaseButtonTableViewCellItem::buttonPressed(
    const std::shared_ptr<platform::Control>&) {
    if (buttonPressedBlock) buttonPressedBlock();
}
