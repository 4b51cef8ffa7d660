#include "Classes/Presentation/CommonCellItems/Search/QVSearchEventTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonCellItems/Search/QVSearchEventTableViewCell.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/TableView.h"

void QVSearchEventTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVSearchEventTableViewCell>(
        cellReuseIdentifier());
}

// The second load replaces the plain row's: only its answer decides the overlay. The loader may
// hold the completion past the cell's life, off the main thread: it holds the cell weakly.
void QVSearchEventTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    QVSearchOtherTableViewCellItem::configureCell(cell);
    auto row = std::dynamic_pointer_cast<QVSearchEventTableViewCell>(cell);
    if (!row) return;
    row->photoView->setImageWithURL(
        searchObject ? searchObject->getSearchImageURL().optional() : std::nullopt, std::nullopt, 0,
        [weak = std::weak_ptr<QVSearchEventTableViewCell>(row)](
            std::optional<platform::Image> image, auto, auto, const auto&) {
            if (auto shown = weak.lock()) shown->overlayView->setHidden(!image);
        });
}
