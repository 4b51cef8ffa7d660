/*
 * Builds a table cell filled by a horizontally scrolling collection view. The constructor creates
 * the layout and the collection without a size, and each layout pass then fits the collection to
 * the cell and derives the card size from it.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsTableViewCell.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsCollectionViewLayout.h"
#include "Platform/UI/CollectionView.h"

QVFeedNotificationsTableViewCell::QVFeedNotificationsTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {
    auto layout = std::make_shared<QVFeedNotificationsCollectionViewLayout>();
    layout->setScrollDirection(platform::CollectionViewScrollDirection::Horizontal);
    layout->setMinimumLineSpacing(kSpacing);
    layout->setMinimumInteritemSpacing(kSpacing);
    // The frame starts empty because the cell's size is not known yet; layoutSubviews sets it.
    collectionView_ = std::make_shared<platform::CollectionView>(platform::Rect{}, layout);
    collectionView_->setShowsVerticalScrollIndicator(false);
    collectionView_->setShowsHorizontalScrollIndicator(false);
    collectionView_->setBackgroundColor(platform::Color::clearColor());
    contentView()->addSubview(collectionView_);
}

// The frame is set before the bounds are read, so the card size follows the current cell. A cell
// of 375 by 160 gives cards of 343 by 120.
void QVFeedNotificationsTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    collectionView_->setFrame(bounds());
    const platform::Size size = collectionView_->bounds().size;
    // A collection that was given another kind of layout keeps its own item size.
    if (auto layout = std::dynamic_pointer_cast<QVFeedNotificationsCollectionViewLayout>(
            collectionView_->collectionViewLayout())) {
        layout->setItemSize({size.width - kItemWidthInset, size.height - kItemHeightInset});
    }
}
