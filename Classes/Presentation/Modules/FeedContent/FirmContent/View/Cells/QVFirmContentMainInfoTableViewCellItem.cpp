/*
 * Fills the firm header cell from a firm model and measures it for the table. The same
 * configureCell serves the cell on screen and one shared off-screen cell, so the measured height
 * comes from the same texts that are shown. A press on the site button goes from the cell's action
 * through a weak pointer to the item, and from there to the block its owner has set.
 */
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/Cells/QVFirmContentMainInfoTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/Cells/QVFirmContentMainInfoTableViewCell.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

std::string QVFirmContentMainInfoTableViewCellItem::cellReuseIdentifier() {
    return "QVFirmContentMainInfoTableViewCellItem";
}

void QVFirmContentMainInfoTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& tableCell) {
    auto cell = std::dynamic_pointer_cast<QVFirmContentMainInfoTableViewCell>(tableCell);
    // A cell of another class is left untouched, and so is a null one, since the cast then gives
    // null.
    if (!cell) return;
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    // Each field is written even when the firm or its value is absent; a reused cell would
    // otherwise keep the previous firm's logo or texts.
    cell->photoView()->setImageWithURL(firm ? firm->imageURL.optional() : std::nullopt);
    cell->titleLabel()->setText(firm ? firm->name.value_or("") : "");
    cell->locationLabel()->setText(firm ? firm->location() : "");
    const bool hasWebsite = firm && firm->websiteURL;
    cell->sourceButton()->titleLabel()->setText(hasWebsite ? std::string(firm->websiteURL->host())
                                                           : "");
    // The cell holds the action, and the static sizing cell below lives until the program ends, so
    // a strong pointer here would keep the last measured item alive. shared_from_this needs the
    // item to be owned by a shared_ptr.
    std::weak_ptr<QVFirmContentMainInfoTableViewCellItem> weak = shared_from_this();
    cell->sourceButtonAction = [weak] {
        if (auto self = weak.lock()) self->sourceButtonPressed();
    };
    cell->setNeedsLayout();
}

void QVFirmContentMainInfoTableViewCellItem::sourceButtonPressed() {
    if (sourceButtonDidSelectBlock) sourceButtonDidSelectBlock();
}

double QVFirmContentMainInfoTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    // One cell is built on first use and shared by all items of this class, so each call has to
    // configure it again before measuring. This also ties the method to a single thread.
    static const auto sizing = std::make_shared<QVFirmContentMainInfoTableViewCell>();
    configureCell(sizing);
    // The width has to be set before the layout, because the height of wrapped text depends on it.
    sizing->setFrame({0, 0, tableView.bounds().size.width, tableView.bounds().size.height});
    sizing->setNeedsLayout();
    sizing->layoutIfNeeded();
    // The row is one point taller than the cell reports: a cellHeight of 112 gives a row of 113.
    return sizing->cellHeight() + 1;
}

std::shared_ptr<platform::TableViewCell>
QVFirmContentMainInfoTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVFirmContentMainInfoTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVFirmContentMainInfoTableViewCell>(
        cellReuseIdentifier());
}
