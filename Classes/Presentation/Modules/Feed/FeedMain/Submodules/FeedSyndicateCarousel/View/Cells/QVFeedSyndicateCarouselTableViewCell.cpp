/*
 * Builds the row's collection view once, with an empty frame, and gives it its real size at each
 * layout pass.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselTableViewCell.h"

#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewFlowLayout.h"

QVFeedSyndicateCarouselTableViewCell::QVFeedSyndicateCarouselTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {
    auto layout = std::make_shared<platform::CollectionViewFlowLayout>();
    layout->setScrollDirection(platform::CollectionViewScrollDirection::Horizontal);
    collectionView_ = std::make_shared<platform::CollectionView>(platform::Rect{}, layout);
    collectionView_->setBackgroundColor(platform::Color::clearColor());
    // The platform scrolls to the top on a status bar tap only when a single visible scroll view
    // accepts it, so the strip must decline for the feed to react.
    collectionView_->setScrollsToTop(false);
    collectionView_->setShowsHorizontalScrollIndicator(false);
    collectionView_->setShowsVerticalScrollIndicator(false);
    contentView()->addSubview(collectionView_);
}

void QVFeedSyndicateCarouselTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    const platform::Size size = bounds().size;
    // A row 200 points high gets a strip from y 12 that is 176 high.
    collectionView_->setFrame({0, kVerticalInset, size.width, size.height - 2 * kVerticalInset});
}
