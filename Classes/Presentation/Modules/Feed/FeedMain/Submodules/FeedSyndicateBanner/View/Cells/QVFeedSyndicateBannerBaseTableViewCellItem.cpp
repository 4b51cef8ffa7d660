#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/View/Cells/QVFeedSyndicateBannerBaseTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/View/Cells/QVFeedSyndicateBannerTableViewCell.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

namespace {

// Made on the first measurement, kept for the life of the process.
QVFeedSyndicateBannerTableViewCell& feedSyndicateBannerMeasuringCell() {
    static const auto cell = std::make_shared<QVFeedSyndicateBannerTableViewCell>();
    return *cell;
}

} // namespace

std::string QVFeedSyndicateBannerBaseTableViewCellItem::cellReuseIdentifier() {
    return "QVFeedSyndicateBannerBaseTableViewCellItem";
}

double
QVFeedSyndicateBannerBaseTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    auto& cell = feedSyndicateBannerMeasuringCell();
    configureCell(std::static_pointer_cast<platform::TableViewCell>(cell.sharedView()));
    cell.setBounds({0, 0, tableView.bounds().size.width, cell.bounds().size.height});
    cell.setNeedsLayout();
    cell.layoutIfNeeded();
    return cell.cellHeight() + 1;
}

std::shared_ptr<platform::TableViewCell>
QVFeedSyndicateBannerBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVFeedSyndicateBannerBaseTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVFeedSyndicateBannerTableViewCell>(
        cellReuseIdentifier());
}

void QVFeedSyndicateBannerBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto banner = std::dynamic_pointer_cast<QVFeedSyndicateBannerTableViewCell>(cell);
    if (!banner) return;
    banner->titleLabel->setText(object ? object->objectDescription.value_or("") : "");
}
