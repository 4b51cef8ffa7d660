/*
 * Shows a text that can be expanded and measures its row by filling a prototype cell. Display and
 * measurement both go through configureCell, so a height always reflects the current text and
 * expanded state. A toggle in the cell comes back to the row as its delegate, which stores the
 * state and then tells the host.
 */
#include "Classes/Presentation/CommonCellItems/QVExpandableTextViewCellItem.h"

#include "Classes/Presentation/CommonViews/ExpandableText/QVExpandableTextViewCell.h"
#include "Kit/KVBExtensions/KVBClassName.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

// typeid sees the dynamic type, so a subclass gets an identifier of its own. Registering and
// dequeuing both use it and must stay in step.
std::string QVExpandableTextViewCellItem::cellReuseIdentifier() const {
    return KVBClassName(typeid(*this));
}

std::shared_ptr<platform::TableViewCell>
QVExpandableTextViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVExpandableTextViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVExpandableTextViewCell>(cellReuseIdentifier());
}

void QVExpandableTextViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    auto textCell = std::dynamic_pointer_cast<QVExpandableTextViewCell>(cell);
    if (!textCell) return;
    textCell->setCollapsedNumberOfLines(kCollapsedNumberOfLines);
    if (!text.empty()) textCell->setText(text);
    // Set after the plain text, so when both are filled the HTML is the last one the cell
    // receives.
    if (!htmlString.empty()) textCell->setHtmlString(htmlString);
    textCell->setExpanded(expanded);
    textCell->delegate =
        std::static_pointer_cast<QVExpandableTextViewCellDelegate>(shared_from_this());
}

double QVExpandableTextViewCellItem::heightForTableView(platform::TableView& tableView) {
    static const auto prototype = std::make_shared<QVExpandableTextViewCell>();
    configureCell(prototype);
    // The width must be the table's before layout, as the text wraps to it; the height is kept and
    // the result is read from the cell.
    prototype->setBounds({0, 0, tableView.bounds().size.width, prototype->bounds().size.height});
    prototype->layoutIfNeeded();
    return prototype->cellHeight() + 1;
}

void QVExpandableTextViewCellItem::expandableTextViewCellDidToggle(QVExpandableTextViewCell&) {
    // Stored before the block runs, so a height asked for inside it is already the expanded one.
    // Nothing here collapses the row again.
    expanded = true;
    if (itemDidRequestShowMoreBlock) itemDidRequestShowMoreBlock();
}
