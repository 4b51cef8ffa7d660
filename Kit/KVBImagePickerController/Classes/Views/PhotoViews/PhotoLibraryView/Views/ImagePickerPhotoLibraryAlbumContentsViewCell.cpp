/*
 * Stacks two views of equal size in one grid cell: the picture below, and above it an otherwise
 * empty view whose border marks the selection. Selecting and reuse just show or hide the upper
 * view, so the picture is never redrawn or resized for it.
 */
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/Views/ImagePickerPhotoLibraryAlbumContentsViewCell.h"

#include "Platform/UI/ImageView.h"
#include "Platform/UI/Layer.h"

namespace {

constexpr double kBorderWidth = 3;
constexpr platform::Color kBorderColor = platform::Color::fromRGB(0, 175, 220);

} // namespace

ImagePickerPhotoLibraryAlbumContentsViewCell::ImagePickerPhotoLibraryAlbumContentsViewCell()
    : imageView_(std::make_shared<platform::ImageView>()),
      borderedView_(std::make_shared<platform::View>()) {
    imageView_->setContentMode(platform::ContentMode::ScaleAspectFill);
    imageView_->setClipsToBounds(true);
    addSubview(imageView_);
    borderedView_->layer()->setBorderWidth(kBorderWidth);
    borderedView_->layer()->setBorderColor(kBorderColor);
    borderedView_->setHidden(true);
    // Added after the picture so that the border is drawn over it rather than under it.
    addSubview(borderedView_);
}

std::optional<platform::Image> ImagePickerPhotoLibraryAlbumContentsViewCell::image() const {
    return imageView_->image();
}

void ImagePickerPhotoLibraryAlbumContentsViewCell::setImage(std::optional<platform::Image> image) {
    imageView_->setImage(std::move(image));
}

void ImagePickerPhotoLibraryAlbumContentsViewCell::setSelected(bool selected) {
    CollectionViewCell::setSelected(selected);
    borderedView_->setHidden(!selected);
}

// Clears the selection mark alone. The picture and the asset identifier stay from the last use, so
// whoever fills the cell next must set both.
void ImagePickerPhotoLibraryAlbumContentsViewCell::prepareForReuse() {
    CollectionViewCell::prepareForReuse();
    borderedView_->setHidden(true);
}

void ImagePickerPhotoLibraryAlbumContentsViewCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    imageView_->setFrame(bounds());
    borderedView_->setFrame(bounds());
}
