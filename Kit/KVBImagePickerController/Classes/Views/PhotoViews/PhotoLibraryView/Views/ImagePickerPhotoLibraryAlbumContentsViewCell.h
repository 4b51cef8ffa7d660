#pragma once

#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/Image.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ImageView;
} // namespace platform

// A square thumbnail of the album grid, with a blue border while selected. It remembers which
// asset it shows, so a thumbnail that arrives for the asset it showed before is dropped.
class ImagePickerPhotoLibraryAlbumContentsViewCell : public platform::CollectionViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ImagePickerPhotoLibraryAlbumContentsViewCell";

    ImagePickerPhotoLibraryAlbumContentsViewCell();

    const std::shared_ptr<platform::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<platform::View>& borderedView() const { return borderedView_; }
    std::optional<platform::Image> image() const;
    void setImage(std::optional<platform::Image> image);
    // The identifier of the asset whose thumbnail the cell waits for or shows.
    const std::string& assetIdentifier() const { return assetIdentifier_; }
    void setAssetIdentifier(std::string identifier) { assetIdentifier_ = std::move(identifier); }

    void setSelected(bool selected) override;
    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::ImageView> imageView_;
    std::shared_ptr<platform::View> borderedView_;
    std::string assetIdentifier_;
};
