/*
 * Turns a row's HTML into attributed text and a height in one measuring pass, and later hands the
 * stored results to the table. That pass has to run before the table lays out its rows: until then
 * the stored height is 0 and the stored text is empty. A tapped link comes back from the cell
 * through the delegate method and leaves through the item's callback.
 */
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCellItem.h"

#include "Classes/Presentation/Categories/NSAttributedString+Additions.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCell.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/UI/TableView.h"

void QVEventInfoTableViewCellItem::calculateHeightConstrainedToWidth(double width) {
    attibutedString = htmlString
                          ? AttributedStringAdditions::attributedStringWithHTMLString(*htmlString)
                          : std::nullopt;
    cellHeight = QVEventInfoTableViewCell::heightWithAttributedStringConstrainedToWidth(
        attibutedString, width);
}

void QVEventInfoTableViewCellItem::setupHTMLHeightForSectionItems(
    const std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>& sectionItems,
    double width) {
    for (const auto& section : sectionItems) {
        for (const auto& cell : section->cellItems()) {
            // Sections can mix row types; a row that is not an HTML row fails the cast and is
            // skipped.
            if (auto row = std::dynamic_pointer_cast<QVEventInfoTableViewCellItem>(cell))
                row->calculateHeightConstrainedToWidth(width);
        }
    }
}

void QVEventInfoTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVEventInfoTableViewCell>(cellReuseIdentifier());
}

void QVEventInfoTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    QVEventBaseTableViewCellItem::configureCell(cell);
    auto info = std::dynamic_pointer_cast<QVEventInfoTableViewCell>(cell);
    if (!info) return;
    info->setAttributedText(attibutedString);
    // The cell keeps only a weak pointer, so a reused cell reports to the item that configured it
    // last.
    info->delegate = std::static_pointer_cast<QVEventInfoTableViewCellDelegate>(shared_from_this());
}

void QVEventInfoTableViewCellItem::eventInfoTableViewCellDidSelectLinkWithURL(
    QVEventInfoTableViewCell&, const platform::URL& url) {
    if (itemDidSelectLinkWithURL) itemDidSelectLinkWithURL(url);
}
