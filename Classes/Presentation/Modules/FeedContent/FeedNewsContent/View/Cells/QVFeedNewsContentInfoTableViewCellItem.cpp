/*
 * Connects one news item to its table row: it registers the cell class, dequeues cells under the
 * same identifier, fills them and measures the row height. Measuring runs the same configureCell
 * on a separate cell, so the height comes from the very text the row shows. A tap on the source
 * button returns to the item, which passes it to sourceButtonPressedBlock.
 */
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/Cells/QVFeedNewsContentInfoTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVNewsContent.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/Cells/QVFeedNewsContentInfoTableViewCell.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

#include <limits>

namespace {

constexpr const char* kInfoReuseIdentifier = "QVFeedNewsContentInfoTableViewCellItem";

} // namespace

double QVFeedNewsContentInfoTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    // Made on the first call and then shared by the items of this type; configureCell overwrites
    // its texts before each measurement.
    static const auto sizing = std::make_shared<QVFeedNewsContentInfoTableViewCell>();
    configureCell(sizing);
    // The table's width decides how the title wraps. The height is practically unlimited, and a
    // quarter of the largest double can still be added to without overflowing.
    sizing->setFrame({0, 0, tableView.bounds().size.width, std::numeric_limits<double>::max() / 4});
    sizing->layoutIfNeeded();
    sizing->setNeedsLayout();
    sizing->layoutIfNeeded();
    return sizing->cellHeight() + 1;
}

std::shared_ptr<platform::TableViewCell>
QVFeedNewsContentInfoTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(kInfoReuseIdentifier);
}

void QVFeedNewsContentInfoTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVFeedNewsContentInfoTableViewCell>(
        kInfoReuseIdentifier);
}

void QVFeedNewsContentInfoTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto info = std::dynamic_pointer_cast<QVFeedNewsContentInfoTableViewCell>(cell);
    if (!info) return;
    info->titleLabel()->setText(newsContent ? newsContent->getTitle().value_or("") : "");
    info->sourceButton()->titleLabel()->setText(newsContent ? newsContent->getSource().value_or("")
                                                            : "");
    // A reused cell may still carry the target of the item it showed before; without this removal
    // one tap would also reach that item.
    info->sourceButton()->removeTarget(nullptr, "", platform::ControlEvents::AllEvents);
    info->sourceButton()->addTarget(shared_from_this(), "sourceButtonPressed:",
                                    &QVFeedNewsContentInfoTableViewCellItem::sourceButtonPressed,
                                    platform::ControlEvents::TouchUpInside);
    info->setNeedsLayout();
}

void QVFeedNewsContentInfoTableViewCellItem::sourceButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    if (sourceButtonPressedBlock) sourceButtonPressedBlock();
}
