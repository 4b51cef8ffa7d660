/*
 * Declares the collection item for one person, which is also the base of the show-more item. The
 * display manager finds both kinds through this type and reports object when a card is tapped.
 */
#pragma once

#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewCellItem.h"

#include <memory>
#include <string>

class QVPeopleModuleProfile;

// A person card, 192 by 256 points whatever the texts.
class QVPeopleSubmoduleBaseCollectionViewCellItem : public KVBCollectionViewCellItem {
public:
    // The show-more item hides this with its own width. Constants are not virtual, so each class's
    // size method reads the one in its own scope.
    static constexpr double kWidth = 192;
    // The show-more item uses this height too, so both kinds of card are equally high.
    static constexpr double kHeight = 256;
    static constexpr const char* kPlaceholderImageName = "iconLoadingProfile";

    // None on the "ALL" card.
    std::shared_ptr<QVPeopleModuleProfile> object;

    // The name of the card's cell class.
    static std::string cellReuseIdentifier();

    platform::Size
    sizeForCollectionViewLayoutIndexPath(platform::CollectionView& collectionView,
                                         platform::CollectionViewLayout& layout,
                                         const platform::IndexPath& indexPath) override;
    std::shared_ptr<platform::CollectionViewCell>
    cellForCollectionViewIndexPath(platform::CollectionView& collectionView,
                                   const platform::IndexPath& indexPath) override;
    void registerCellForCollectionView(platform::CollectionView& collectionView) override;
    // Works on a QVPeopleCollectionViewCell and ignores other cells.
    void configureCellAtIndexPath(const std::shared_ptr<platform::CollectionViewCell>& cell,
                                  const platform::IndexPath& indexPath) override;
};
