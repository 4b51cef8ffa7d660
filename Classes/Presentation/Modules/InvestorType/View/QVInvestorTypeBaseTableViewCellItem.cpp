/*
 * Sizes, registers, dequeues and fills the row of one investor type. Measuring and display both go
 * through configureTypeCell, so the height is worked out from the same text, image and indent that
 * the row will show. Subclasses change the look by overriding that one method.
 */
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeBaseTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeTableViewCell.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

#include <algorithm>

namespace {

// One sizing row for every table, made on first use.
QVInvestorTypeTableViewCell& investorTypeSizingCell() {
    // The cell lives as long as the program and is changed by each measurement, so it must stay on
    // the main thread.
    static const auto cell = std::make_shared<QVInvestorTypeTableViewCell>();
    return *cell;
}

} // namespace

double QVInvestorTypeBaseTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    auto& cell = investorTypeSizingCell();
    // The content and the table's width must be in place before cellHeight(), which wraps the
    // title into what the arrow and indent leave free.
    configureTypeCell(cell);
    cell.setBounds({0, 0, tableView.bounds().size.width, cell.bounds().size.height});
    cell.setNeedsLayout();
    cell.layoutIfNeeded();
    // A 22 point title gives 16 + 22 + 16 + 1 = 55, raised to 56; a 44 point one gives 77.
    return std::max(kMinimumHeight, cell.cellHeight() + 1);
}

std::shared_ptr<platform::TableViewCell>
QVInvestorTypeBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(kCellIdentifier);
}

void QVInvestorTypeBaseTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVInvestorTypeTableViewCell>(kCellIdentifier);
}

void QVInvestorTypeBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // A cell of another class, or null, is left as it is.
    if (auto row = std::dynamic_pointer_cast<QVInvestorTypeTableViewCell>(cell))
        configureTypeCell(*row);
}

void QVInvestorTypeBaseTableViewCellItem::configureTypeCell(QVInvestorTypeTableViewCell& cell) {
    // Colour, text, image and indent are set on each call, because a reused cell still carries the
    // values of its last row.
    cell.titleLabel()->setTextColor(platform::Color::blackColor());
    cell.titleLabel()->setText(investorType ? investorType->title.value_or("") : "");
    const bool current = investorType && investorType->isSelected;
    cell.arrowImageView()->setImage(
        platform::Image::imageNamed(current ? "iconInvestorTypeCurrent" : "iconArrowActionBlue"));
    // The level multiplies the 16 point margin: level 1 starts the title at 16, level 2 at 32.
    cell.titleLabelLeftOffsetMultiplier =
        investorType ? static_cast<double>(investorType->level) : 1;
    cell.setNeedsLayout();
}
