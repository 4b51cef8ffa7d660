/*
 * Declares the item of the closing card. Deriving from the person item lets the same tap wiring
 * cover it, and the presenter reads its null object as a request for more people.
 */
#pragma once

#include "Classes/Presentation/Modules/People/Submodule/View/Cells/QVPeopleSubmoduleBaseCollectionViewCellItem.h"

// The "ALL" card after the last person card of a cut carousel; it has no person.
class QVPeopleSubmoduleShowMoreCollectionViewCellItem final
    : public QVPeopleSubmoduleBaseCollectionViewCellItem {
public:
    // Equals the cell's circle size, so the circle spans the full width of the card.
    static constexpr double kWidth = 64;

    // Hides the base's static function rather than overriding it: a call through the base class
    // gives the person cell's identifier.
    static std::string cellReuseIdentifier();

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
};
