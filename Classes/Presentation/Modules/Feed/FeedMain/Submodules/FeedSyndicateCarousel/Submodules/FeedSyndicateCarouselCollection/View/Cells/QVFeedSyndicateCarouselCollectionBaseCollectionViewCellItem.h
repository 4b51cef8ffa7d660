#pragma once

#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewCellItem.h"

#include <memory>
#include <string>

class QVFeedObject;

// One syndicate card: the picture with the overlay, the status plate and the title, which fade
// in together with the card's first picture.
class QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem final
    : public KVBCollectionViewCellItem,
      public std::enable_shared_from_this<
          QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem> {
public:
    static constexpr const char* kCellReuseIdentifier = "QVFeedSyndicateCarouselCollectionViewCell";
    static constexpr double kWidthToHeight = 0.725;

    const std::shared_ptr<QVFeedObject>& object() const { return object_; }
    // A new syndicate fades its card's texts in again with its first picture.
    void setObject(std::shared_ptr<QVFeedObject> object);
    bool shouldAnimateCellSubviews = false;

    // The status's plate is green for a live syndicate.
    static bool isLiveStatus(const std::string& status);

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

private:
    std::shared_ptr<QVFeedObject> object_;
};
