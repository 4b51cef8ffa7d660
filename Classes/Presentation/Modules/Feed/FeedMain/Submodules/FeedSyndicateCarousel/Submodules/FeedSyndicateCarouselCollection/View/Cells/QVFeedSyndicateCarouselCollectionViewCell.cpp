/*
 * Hosts a single syndicate view that covers the whole cell, and keeps it that way at each layout
 * pass.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/View/Cells/QVFeedSyndicateCarouselCollectionViewCell.h"

#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVSyndicateView.h"
#include "Platform/UI/Layer.h"

QVFeedSyndicateCarouselCollectionViewCell::QVFeedSyndicateCarouselCollectionViewCell()
    : syndicateView_(QVSyndicateView::create()) {
    contentView()->addSubview(syndicateView_);
    // Without clipping, the picture in the subview would show past the rounded corners of the
    // layer.
    setClipsToBounds(true);
    layer()->setCornerRadius(kCornerRadius);
}

void QVFeedSyndicateCarouselCollectionViewCell::layoutSubviews() {
    platform::CollectionViewCell::layoutSubviews();
    // The frame is set after the base layout, so it follows the cell's current bounds when the
    // size changes.
    syndicateView_->setFrame(bounds());
}
