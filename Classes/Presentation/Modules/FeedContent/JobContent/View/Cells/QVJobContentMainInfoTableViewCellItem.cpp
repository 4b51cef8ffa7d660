/*
 * Turns a job into a table row: it names and registers the cell class, measures the row, fills it
 * and passes the firm button's tap to a block. Measuring and display both go through
 * configureCell(), so the height is worked out from the same texts that the visible row shows.
 * Subclasses change the last line by overriding locationText() alone.
 */
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/Cells/QVJobContentMainInfoTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVJobContent.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/Cells/QVJobContentMainInfoTableViewCell.h"
#include "Platform/Container/DemangledName.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

#include <typeindex>

std::string QVJobContentMainInfoTableViewCellItem::cellReuseIdentifier() const {
    // typeid of *this gives the dynamic type, so a subclass gets an identifier of its own without
    // overriding this method, and its cells are queued apart from those of the base item.
    return platform::demangledName(std::type_index(typeid(*this)));
}

std::string QVJobContentMainInfoTableViewCellItem::locationText() const {
    return jobContent ? jobContent->getLocation().value_or("") : "";
}

double QVJobContentMainInfoTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    // Created on the first call and kept for the rest of the run. It still holds the texts of the
    // item measured before, so it must be configured again ahead of each measurement.
    static const auto prototype = std::make_shared<QVJobContentMainInfoTableViewCell>();
    configureCell(prototype);
    const auto bounds = tableView.bounds();
    // The table's width decides how the texts wrap, so the bounds must be set before the layout is
    // forced. A cell height of 120 gives a row of 121.
    prototype->setBounds({0, 0, bounds.size.width, bounds.size.height});
    prototype->setNeedsLayout();
    prototype->layoutIfNeeded();
    return prototype->cellHeight() + 1;
}

std::shared_ptr<platform::TableViewCell>
QVJobContentMainInfoTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    // The cell comes back unfilled by this method; configureCell() is the separate step that
    // writes the job into it. The identifier must have been registered first.
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVJobContentMainInfoTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVJobContentMainInfoTableViewCell>(
        cellReuseIdentifier());
}

void QVJobContentMainInfoTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<QVJobContentMainInfoTableViewCell>(cell);
    // A cell of another class, or a null one, is left as it is.
    if (!row) return;
    auto firm = jobContent ? jobContent->getFirm() : nullptr;
    row->titleLabel()->setText(jobContent ? jobContent->getTitle().value_or("") : "");
    row->firmButton()->titleLabel()->setText(firm ? firm->name.value_or("") : "");
    // A reused cell, like the shared prototype, can still carry the target of the item it served
    // before. Old targets go first so that one tap reports to this item only.
    row->firmButton()->removeTarget(nullptr, "", platform::ControlEvents::AllEvents);
    row->firmButton()->addTarget(shared_from_this(), "firmButtonPressed:",
                                 &QVJobContentMainInfoTableViewCellItem::firmButtonPressed,
                                 platform::ControlEvents::TouchUpInside);
    row->locationLabel()->setText(locationText());
    row->setNeedsLayout();
}

void QVJobContentMainInfoTableViewCellItem::firmButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    if (firmButtonPressedBlock) firmButtonPressedBlock();
}
