#pragma once

#include "Platform/UI/CollectionViewFlowLayout.h"

#include <optional>
#include <vector>

// The strip's paging: a drag comes to rest on a card boundary, a flick moves one card on, and a
// removed card slides up out of the strip while the others close the gap.
class QVFeedNotificationsCollectionViewLayout final : public platform::CollectionViewFlowLayout {
public:
    static constexpr double flickVelocity = 0.3;

    double pageWidth() const;
    // Only during a batch update.
    const std::optional<std::vector<platform::IndexPath>>& deleteIndexPaths() const {
        return deleteIndexPaths_;
    }
    const std::optional<std::vector<platform::IndexPath>>& insertIndexPaths() const {
        return insertIndexPaths_;
    }

    platform::Point targetContentOffsetForProposedContentOffsetWithScrollingVelocity(
        platform::Point proposed, platform::Point velocity) override;
    void prepareForCollectionViewUpdates(
        const std::vector<platform::CollectionViewUpdateItem>& updateItems) override;
    void finalizeCollectionViewUpdates() override;
    std::optional<platform::CollectionViewLayoutAttributes>
    initialLayoutAttributesForAppearingItemAtIndexPath(
        const platform::IndexPath& indexPath) override;
    std::optional<platform::CollectionViewLayoutAttributes>
    finalLayoutAttributesForDisappearingItemAtIndexPath(
        const platform::IndexPath& indexPath) override;

private:
    // The item's attributes moved just above the strip, fully opaque, when it is one of `paths`.
    std::optional<platform::CollectionViewLayoutAttributes>
    aboveTheStrip(std::optional<platform::CollectionViewLayoutAttributes> attributes,
                  const std::optional<std::vector<platform::IndexPath>>& paths,
                  const platform::IndexPath& indexPath);

    std::optional<std::vector<platform::IndexPath>> deleteIndexPaths_;
    std::optional<std::vector<platform::IndexPath>> insertIndexPaths_;
};
