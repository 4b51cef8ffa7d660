/*
 * Supplies the table with the cell for one ranking and fills it. The table side registers,
 * measures and dequeues the cell; configureCell then resets it to its placeholder look and starts
 * the image load, whose handler stores the picture's proportions in the cell and asks for a new
 * layout.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/View/Cells/QVFeedRankingsBaseTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedRankings.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonCellItems/QVMeasuredCellHeight.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/View/Cells/QVFeedRankingsTableViewCell.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

std::string QVFeedRankingsBaseTableViewCellItem::cellReuseIdentifier() {
    return "QVFeedRankingsTableViewCell";
}

// Null when the row was made from an object that is not a ranking.
std::shared_ptr<QVBaseObject> QVFeedRankingsBaseTableViewCellItem::bookmarkObject() const {
    return feedRankings;
}

double QVFeedRankingsBaseTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    return measuredCellHeight<QVFeedRankingsTableViewCell>(*this, tableView);
}

// Uses the same identifier as registerCellForTableView; the two must stay in step for the cell to
// be found.
std::shared_ptr<platform::TableViewCell>
QVFeedRankingsBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVFeedRankingsBaseTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVFeedRankingsTableViewCell>(
        cellReuseIdentifier());
}

// Everything a previous row may have changed is set again, because cells are reused.
void QVFeedRankingsBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    QVActionableTableViewCellItem::configureCell(cell);
    auto rankingCell = std::dynamic_pointer_cast<QVFeedRankingsTableViewCell>(cell);
    // A cell of another type gets only the base class's configuration.
    if (!rankingCell) return;
    // Clears the proportions of the last picture. This has to come before the load starts, so that
    // a handler that runs at once does not have its result overwritten.
    rankingCell->imageAspect = 0;
    rankingCell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    rankingCell->containerView->setBackgroundColor(ApplicationColors::qv_imagePlaceholderColor());
    rankingCell->mainImageView->setBackgroundColor(ApplicationColors::qv_imagePlaceholderColor());
    rankingCell->mainImageView->imageView()->setContentMode(platform::ContentMode::ScaleAspectFit);
    // The load can finish after the cell is gone, and the handler must not keep the cell alive.
    std::weak_ptr<QVFeedRankingsTableViewCell> weakCell = rankingCell;
    rankingCell->mainImageView->setImageWithURL(
        feedRankings ? feedRankings->imageURL.optional() : std::nullopt,
        platform::Image::imageNamed(kPlaceholderImageName), 0,
        [weakCell](std::optional<platform::Image> image, std::optional<QVError> error, auto&&...) {
            auto shown = weakCell.lock();
            if (!shown) return;
            const platform::Size size = image ? image->size() : platform::Size{};
            // A failed load, a missing image or one without height falls back to 0, which layout
            // reads as the default proportions; the check also keeps the division below from
            // dividing by zero.
            if (error || size.height <= 0) {
                shown->imageAspect = 0;
            } else {
                // The placeholder colour gives way to white only once a usable picture has
                // arrived.
                shown->containerView->setBackgroundColor(platform::Color::whiteColor());
                // A picture of 600 by 1200 gives 0.5, one of 600 by 600 gives 1.
                shown->imageAspect = size.width / size.height;
            }
            // The new proportions move the image only at the next layout pass.
            shown->setNeedsLayout();
        });
    rankingCell->setSeparatorHidden(true);
    rankingCell->setNeedsLayout();
}
