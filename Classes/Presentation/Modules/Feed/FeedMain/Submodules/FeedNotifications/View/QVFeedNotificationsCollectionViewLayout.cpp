/*
 * Makes the strip stop on whole cards and moves inserted and deleted cards in and out over its top
 * edge. When a drag ends, the target offset is worked out in pages of one card plus its gap. For a
 * batch update, the prepare step records which paths are inserted or deleted, the two attribute
 * methods look them up through aboveTheStrip, and the finalize step clears them.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsCollectionViewLayout.h"

#include "Platform/UI/CollectionView.h"

#include <algorithm>
#include <cmath>

double QVFeedNotificationsCollectionViewLayout::pageWidth() const {
    // The distance between the starts of two neighbouring cards: width 343 and spacing 10 give
    // 353.
    return itemSize().width + minimumLineSpacing();
}

// Measured from where the strip stands now, not from where the drag would coast to.
platform::Point QVFeedNotificationsCollectionViewLayout::
    targetContentOffsetForProposedContentOffsetWithScrollingVelocity(platform::Point proposed,
                                                                     platform::Point velocity) {
    auto view = collectionView();
    const double page = pageWidth();
    // Without a positive page width the division below would have no usable result, so the
    // proposed offset stands.
    if (!view || page <= 0) return proposed;
    const double p = view->contentOffset().x / page;
    const double prev = velocity.x > 0 ? std::floor(p) : std::ceil(p);
    const double next = velocity.x > 0 ? std::ceil(p) : std::floor(p);
    // With p = 1.3, velocity 0.5 gives |1 + 1 - 1.3| = 0.7 and moves on to page 2, while velocity
    // 0.2 is too slow and rounds to page 1. Past the middle, at p = 1.7, the first test fails
    // going forward, but rounding gives page 2 anyway. Going back, prev is the ceiling, so the
    // first test holds and a flick from 1.7 lands on page 1.
    const double target = std::fabs(1 + prev - p) > 0.5 && std::fabs(velocity.x) > flickVelocity
                              ? next * page
                              : std::round(p) * page;
    return {target, proposed.y};
}

void QVFeedNotificationsCollectionViewLayout::prepareForCollectionViewUpdates(
    const std::vector<platform::CollectionViewUpdateItem>& updateItems) {
    platform::CollectionViewFlowLayout::prepareForCollectionViewUpdates(updateItems);
    // Starts both lists empty, so that paths from an earlier update cannot leak into this one.
    deleteIndexPaths_.emplace();
    insertIndexPaths_.emplace();
    for (const auto& item : updateItems) {
        // Deleted cards are known by their path before the update and inserted ones by their path
        // after it, matching the paths the attribute methods are asked about. Other kinds of
        // update are left to the flow layout.
        if (item.updateAction == platform::ListUpdateAction::Delete && item.indexPathBeforeUpdate)
            deleteIndexPaths_->push_back(*item.indexPathBeforeUpdate);
        else if (item.updateAction == platform::ListUpdateAction::Insert &&
                 item.indexPathAfterUpdate)
            insertIndexPaths_->push_back(*item.indexPathAfterUpdate);
    }
}

void QVFeedNotificationsCollectionViewLayout::finalizeCollectionViewUpdates() {
    platform::CollectionViewFlowLayout::finalizeCollectionViewUpdates();
    // Without lists, aboveTheStrip returns attributes unchanged, so nothing is lifted outside a
    // batch update.
    deleteIndexPaths_.reset();
    insertIndexPaths_.reset();
}

std::optional<platform::CollectionViewLayoutAttributes>
QVFeedNotificationsCollectionViewLayout::aboveTheStrip(
    std::optional<platform::CollectionViewLayoutAttributes> attributes,
    const std::optional<std::vector<platform::IndexPath>>& paths,
    const platform::IndexPath& indexPath) {
    // Cards that merely shift to close or open a gap are not in the list and keep the flow
    // layout's attributes.
    if (!paths || std::find(paths->begin(), paths->end(), indexPath) == paths->end())
        return attributes;
    // Falls back to the card's resting place, so that there is a frame to move.
    if (!attributes) attributes = layoutAttributesForItemAtIndexPath(indexPath);
    if (!attributes) return attributes;
    attributes->alpha = 1.0;
    // A card 234 high gets y = -234, which puts its bottom edge at 0. Its x stays, so it moves
    // straight up or down.
    attributes->frame.origin.y = -attributes->frame.size.height;
    return attributes;
}

std::optional<platform::CollectionViewLayoutAttributes>
QVFeedNotificationsCollectionViewLayout::initialLayoutAttributesForAppearingItemAtIndexPath(
    const platform::IndexPath& indexPath) {
    // An inserted card starts above the strip and slides down into its place.
    return aboveTheStrip(
        platform::CollectionViewFlowLayout::initialLayoutAttributesForAppearingItemAtIndexPath(
            indexPath),
        insertIndexPaths_, indexPath);
}

std::optional<platform::CollectionViewLayoutAttributes>
QVFeedNotificationsCollectionViewLayout::finalLayoutAttributesForDisappearingItemAtIndexPath(
    const platform::IndexPath& indexPath) {
    // A deleted card ends above the strip, so it slides up and out.
    return aboveTheStrip(
        platform::CollectionViewFlowLayout::finalLayoutAttributesForDisappearingItemAtIndexPath(
            indexPath),
        deleteIndexPaths_, indexPath);
}
