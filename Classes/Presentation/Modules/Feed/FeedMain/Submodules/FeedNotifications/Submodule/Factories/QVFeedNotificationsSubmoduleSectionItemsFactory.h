/*
 * Declares the factory for the strip's section of cards and keeps its layout constants.
 */
#pragma once

#include <memory>
#include <vector>

class KVBCollectionViewSectionItem;
class QVFeedNotificationsSubmoduleCellItemsFactory;
class QVNotification;

// The section of cards: 16 points from the strip's ends, 8 between cards.
class QVFeedNotificationsSubmoduleSectionItemsFactory {
public:
    static constexpr double kSpacing = 8;
    static constexpr double kSideInset = 16;

    // Has to be set before a section is requested, as building one goes through it.
    std::shared_ptr<QVFeedNotificationsSubmoduleCellItemsFactory> cellItemsFactory;

    std::shared_ptr<KVBCollectionViewSectionItem> sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVNotification>>& notifications) const;
};
