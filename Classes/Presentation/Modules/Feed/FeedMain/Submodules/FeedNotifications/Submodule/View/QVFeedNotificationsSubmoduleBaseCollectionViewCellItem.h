/*
 * Declares the item that stands between a notification and its reusable card cell. The collection
 * asks it for a size and a cell, then has it fill that cell, while the card calls it back as its
 * delegate. It must be owned by a shared_ptr, because the card receives a weak pointer made from
 * the item itself.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCellDelegate.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewCellItem.h"

#include <functional>
#include <memory>

class QVNotification;
class QVNotificationAction;

// One notification card of the feed's strip: fills the card from its notification and turns a
// button tap into that notification's action.
class QVFeedNotificationsSubmoduleBaseCollectionViewCellItem final
    : public KVBCollectionViewCellItem,
      public QVFeedNotificationsSubmoduleBaseCollectionViewCellDelegate,
      public std::enable_shared_from_this<QVFeedNotificationsSubmoduleBaseCollectionViewCellItem> {
public:
    using ActionBlock = std::function<void(const std::shared_ptr<QVNotificationAction>& action)>;
    // Shared by registration and dequeuing, which must agree on it.
    static constexpr const char* kCellReuseIdentifier =
        "QVFeedNotificationsSubmoduleBaseCollectionViewCell";
    // Taken once from the collection's whole width, not once per side; kHeightInset works the same
    // way on the height.
    static constexpr double kWidthInset = 32;
    static constexpr double kHeightInset = 40;

    std::shared_ptr<QVNotification> object;
    // Set by the strip's display manager when it wires the section's cards. While it is empty,
    // button taps are dropped.
    ActionBlock itemDidSelectActionBlock;

    platform::Size
    sizeForCollectionViewLayoutIndexPath(platform::CollectionView& collectionView,
                                         platform::CollectionViewLayout& layout,
                                         const platform::IndexPath& indexPath) override;
    std::shared_ptr<platform::CollectionViewCell>
    cellForCollectionViewIndexPath(platform::CollectionView& collectionView,
                                   const platform::IndexPath& indexPath) override;
    void registerCellForCollectionView(platform::CollectionView& collectionView) override;
    void configureCellAtIndexPath(const std::shared_ptr<platform::CollectionViewCell>& cell,
                                  const platform::IndexPath& indexPath) override;
    void feedNotificationsSubmoduleBaseCollectionViewCellDidRequestActionAtIndex(
        QVFeedNotificationsSubmoduleBaseCollectionViewCell& cell, uint64_t index) override;
};
