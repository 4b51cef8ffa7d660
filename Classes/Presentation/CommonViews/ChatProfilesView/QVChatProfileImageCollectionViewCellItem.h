#pragma once

#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewCellItem.h"
#include "Platform/Foundation/URL.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Image.h"

#include <optional>
#include <string>

// A photo slot of an avatar stack: an image, else a URL loaded through the image loader, else the
// loading placeholder. It fills the stack alone and takes a quarter beside others.
class QVChatProfileImageCollectionViewCellItem final : public KVBCollectionViewCellItem {
public:
    static constexpr const char* kPlaceholderImageName = "iconLoadingProfile";

    static std::string cellReuseIdentifier();

    std::optional<platform::URL> imageURL;
    std::optional<platform::Image> image;
    platform::Color maskColor = platform::Color::whiteColor();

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
