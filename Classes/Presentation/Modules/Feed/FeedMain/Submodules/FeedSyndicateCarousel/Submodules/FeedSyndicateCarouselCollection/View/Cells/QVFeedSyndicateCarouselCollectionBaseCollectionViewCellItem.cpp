/*
 * Backs one syndicate card in the collection: it registers and dequeues the cell, sizes it from
 * the height of the strip, and fills it with status, title and picture. On a cell without a
 * picture the texts are hidden first and fade in when the image view reports back. The flag
 * shouldAnimateCellSubviews links these steps: setObject raises it, configuring reads it, and the
 * picture callback lowers it.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/View/Cells/QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVPlateView.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVSyndicateView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/View/Cells/QVFeedSyndicateCarouselCollectionViewCell.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Label.h"

void QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem::setObject(
    std::shared_ptr<QVFeedObject> object) {
    object_ = std::move(object);
    shouldAnimateCellSubviews = true;
}

bool QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem::isLiveStatus(
    const std::string& status) {
    // The case is ignored and only the beginning counts: "Live now" becomes "live now" and
    // matches, while "Closed" or an empty status does not.
    return platform::lowercaseString(status).starts_with("live");
}

platform::Size
QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem::sizeForCollectionViewLayoutIndexPath(
    platform::CollectionView& collectionView, platform::CollectionViewLayout&,
    const platform::IndexPath&) {
    // A card fills the full height of the strip and takes its width from that, so a height of 200
    // gives a card 145 wide.
    const double height = collectionView.bounds().size.height;
    return {kWidthToHeight * height, height};
}

std::shared_ptr<platform::CollectionViewCell>
QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem::cellForCollectionViewIndexPath(
    platform::CollectionView& collectionView, const platform::IndexPath& indexPath) {
    // Relies on registerCellForCollectionView having registered the same identifier with this
    // collection view.
    return collectionView.dequeueReusableCellWithReuseIdentifierForIndexPath(kCellReuseIdentifier,
                                                                             indexPath);
}

void QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem::registerCellForCollectionView(
    platform::CollectionView& collectionView) {
    collectionView
        .registerClassForCellWithReuseIdentifier<QVFeedSyndicateCarouselCollectionViewCell>(
            kCellReuseIdentifier);
}

void QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem::configureCellAtIndexPath(
    const std::shared_ptr<platform::CollectionViewCell>& cell,
    const platform::IndexPath& indexPath) {
    // The base class gets its share of the setup first, even when the cell turns out to be of
    // another type and the rest is skipped.
    KVBCollectionViewCellItem::configureCellAtIndexPath(cell, indexPath);
    auto cardCell = std::dynamic_pointer_cast<QVFeedSyndicateCarouselCollectionViewCell>(cell);
    if (!cardCell) return;
    auto card = cardCell->syndicateView();
    // A missing object and a missing status both end as an empty string, which gives the plate an
    // empty title and the closed colour.
    const std::string status = object_ ? object_->additionalInfo.value_or("") : "";
    card->plateView()->setTitle(status);
    card->plateView()->setColor(isLiveStatus(status)
                                    ? ApplicationColors::qv_appleGreenColor()
                                    : ApplicationColors::qv_closedSyndicateColor());
    card->titleLabel()->setText(object_ ? object_->title.value_or("") : "");
    const auto& picture = card->mainImageView()->imageView();
    // A reused cell may still hold a picture; then the texts stay as they are, and hiding applies
    // only to an empty picture whose card has not yet faded in.
    if (!picture->image() && shouldAnimateCellSubviews) card->hideAllSubViewsButMainImageView();
    // The callback holds both the item and the card view strongly, so they live as long as the
    // callback is kept. It ignores its arguments, so the texts appear whatever result it is given.
    card->mainImageView()->setImageWithURL(object_ ? object_->imageURL.optional() : std::nullopt,
                                           std::nullopt, 0,
                                           [item = shared_from_this(), card](auto&&...) {
                                               // Only the first callback after setObject animates;
                                               // once the flag is down, configuring the same item
                                               // again shows its texts without a fade.
                                               if (!item->shouldAnimateCellSubviews) return;
                                               card->showAllSubViewsButMainImageViewAnimated(true);
                                               item->shouldAnimateCellSubviews = false;
                                           });
    // Texts and plate have just changed, so both the card view and the cell around it are marked
    // for a new layout.
    card->setNeedsLayout();
    cardCell->setNeedsLayout();
}
